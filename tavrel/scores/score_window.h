#pragma once

#include "scores/score_table.h"
#include "shell/calculator_window.h"

#include <QComboBox>

class QLabel;

// Common ground of the APACHE II and SOFA windows: lists filled from the score tables, and
// values that an auxiliary button or a Glasgow window fills in beside a list.
class ScoreWindow : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit ScoreWindow(QWidget *parent = nullptr);

protected:
    // Gives each list its items, then each its starting text; `listOf` maps a table's key to
    // the window's list. A typed text stays as typed: only a pick scores an item.
    template <class Key, class ListOf> void fillLists(const QList<ListContent<Key>> &lists, ListOf listOf)
    {
        for (const ListContent<Key> &content : lists)
            listOf(content.list)->addItems(content.items);
        showStartingTexts(lists, listOf);
    }

    template <class Key, class ListOf>
    static void showStartingTexts(const QList<ListContent<Key>> &lists, ListOf listOf)
    {
        for (const ListContent<Key> &content : lists)
            listOf(content.list)->setEditText(content.startingText);
    }

    // "САД": asks the systolic and the diastolic pressure; the mean goes into `output`.
    void askMeanArterialPressure(QLabel *output, QWidget *nextList);

    // Writes an auxiliary result, then shows the message, if any. Unless there is one, the
    // value is marked as filled in and the focus goes to the list where the user picks the
    // matching range.
    void showFilledIn(
        QLabel *value, const std::optional<QString> &text, const std::optional<Message> &message, QWidget *nextList);
};
