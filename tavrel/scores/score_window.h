#pragma once

#include "scores/score_table.h"
#include "shell/calculator_window.h"

#include <QComboBox>
#include <QHash>
#include <QSet>

class QLabel;

// Common ground of the APACHE II and SOFA windows: lists filled from the score tables, each
// showing what it scores, and values that an auxiliary button or a Glasgow window fills in
// beside a list.
class ScoreWindow : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit ScoreWindow(QWidget *parent = nullptr);

    // Whether the doctor has picked or typed in LIST since it showed its starting text.
    bool isDoctorsList(const QComboBox *list) const { return m_doctorsLists.contains(list); }

protected:
    // Gives each list its items, then each its starting text; `listOf` maps a table's key to
    // the window's list. A typed text stays as typed: only a pick scores an item.
    template <class Key, class ListOf> void fillLists(const QList<ListContent<Key>> &lists, ListOf listOf)
    {
        for (const ListContent<Key> &content : lists)
            listOf(content.list)->addItems(content.items);
        showStartingTexts(lists, listOf);
        for (const ListContent<Key> &content : lists)
            noteDoctorsTouch(listOf(content.list));
    }

    // Every list shows its starting text again and counts as untouched by the doctor.
    template <class Key, class ListOf> void showStartingTexts(const QList<ListContent<Key>> &lists, ListOf listOf)
    {
        for (const ListContent<Key> &content : lists) {
            showPicked(listOf(content.list), content.startingText);
            m_doctorsLists.remove(listOf(content.list));
        }
    }

    // Shows `text` in the list as its pick.
    void showPicked(QComboBox *list, const QString &text);

    // For a list whose points stay those of its last pick when a text that is no item is typed
    // into it: once the list loses the focus, it shows that pick again (or its starting text),
    // so that the row reads as it scores.
    void showLastPickOnLeaving(QComboBox *list);

    // What a helper's value does to the list of its row. A list the doctor has picked or typed
    // in is never changed by a helper; either way, the list shows a warning sign while the
    // interval it shows does not hold the value.
    enum class HelperFill {
        // A list the doctor has not touched takes the one item whose interval holds the value.
        PicksItem,
        // Other items of the list may outrank the value (a drug given): the sign only.
        SignOnly,
    };

    // "САД": asks the systolic and the diastolic pressure; the mean goes into `output`.
    void askMeanArterialPressure(QLabel *output, QComboBox *nextList, HelperFill fill);

    // Writes an auxiliary result, then shows the message, if any. Unless there is one, the
    // value is marked as filled in and the focus goes to the list where the user picks the
    // matching range.
    void showFilledIn(QLabel *value, const std::optional<QString> &text, const std::optional<desktop::Message> &message,
        QWidget *nextList);

    // After a helper wrote `value`: fills `list` as FILL says, and from now on `list` shows a
    // warning sign while the interval it shows does not hold that value.
    void checkIntervalAgainst(QComboBox *list, QLabel *value, HelperFill fill);

    // A helper has picked an item of `list` as a pick of the doctor's would: a window that
    // scores each pick at once scores it.
    virtual void helperPicked(QComboBox *list);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // A helper's value comes from its input boxes or the Glasgow window, from no field here.
    QList<QWidget *> inputsOf(const QList<QWidget *> &outputs) const override;

private:
    void showIntervalWarning(QComboBox *list);
    // From now on a pick or a key typed in LIST makes it the doctor's.
    void noteDoctorsTouch(QComboBox *list);

    // Each list's last pick (or starting text).
    QHash<QComboBox *, QString> m_picked;
    // The lists that hold a helper's value up against their interval, with that value.
    QHash<QComboBox *, QLabel *> m_checkedAgainst;
    // The labels helpers write their values into.
    QSet<const QWidget *> m_filledIn;
    // The lists the doctor has picked or typed in since they showed their starting texts.
    QSet<const QComboBox *> m_doctorsLists;
};
