#pragma once

#include "scores/score_table.h"
#include "shell/form_update.h"

class QWidget;

// What the score windows do alike with their controls.

// Gives each named list of `window` its items. The lists offer no completion while typing:
// a typed text must stay exactly as typed, since only an exact spelling counts as an item.
void fillScoreLists(QWidget *window, const QList<ListContent> &lists);

// "САД": asks the systolic and the diastolic pressure and computes the mean into `outputLabel`.
FormUpdate askMeanArterialPressure(QWidget *window, const QString &outputLabel);

// Activates the window of `control` and gives `control` the focus.
void focusInItsWindow(QWidget *control);

// A value filled in by an auxiliary button or handed back by another window: the value is
// marked, and the focus goes to the list where the user picks the matching range.
void showFilledIn(QWidget *value, QWidget *nextList);
