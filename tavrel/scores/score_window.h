#pragma once

#include "scores/score_table.h"
#include "shell/calculator_window.h"

class QLabel;

// Common ground of the APACHE II and SOFA windows: lists filled from the score tables, and
// values that an auxiliary button or a Glasgow window fills in beside a list.
class ScoreWindow : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit ScoreWindow(QWidget *parent = nullptr);

protected:
    // Gives each named list its items and its starting text. A typed text stays as typed:
    // only a pick scores an item.
    void fillLists(const QList<ListContent> &lists);

    // "САД": asks the systolic and the diastolic pressure; the mean goes into `output`.
    void askMeanArterialPressure(QLabel *output, QWidget *nextList);

    // Writes an auxiliary result. Unless it failed, the value is marked as filled in and the
    // focus goes to the list where the user picks the matching range.
    void showFilledIn(const FormUpdate &update, QWidget *value, QWidget *nextList);

    // Activates this window and gives `control` the focus.
    void focusOn(QWidget *control);
};
