/*
 * Keeps four pieces of per-list state that derived windows feed through protected calls. m_picked
 * holds each list's last pick for the focus-out filter to restore. m_doctorsLists records the
 * lists the doctor touched, which a helper then leaves alone. m_checkedAgainst ties a list to the
 * label its interval is checked against, and m_filledIn marks helper labels so that inputsOf
 * reports no inputs for them. A helper runs showFilledIn and then checkIntervalAgainst, in that
 * order.
 */
#include "scores/score_window.h"

#include "scores/mean_arterial_pressure.h"
#include "shell/ask_text.h"

#include "desktop/plausibility_hint.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>

ScoreWindow::ScoreWindow(QWidget *parent)
    : CalculatorWindow(parent)
{
}

void ScoreWindow::showLastPickOnLeaving(QComboBox *list)
{
    // Only a chosen item updates the remembered pick; typing into the field does not.
    connect(list, &QComboBox::activated, this, [this, list](int index) { m_picked[list] = list->itemText(index); });
    // The filter is this window's eventFilter, which restores the pick on focus-out.
    list->installEventFilter(this);
}

void ScoreWindow::showPicked(QComboBox *list, const QString &text)
{
    m_picked[list] = text;
    list->setEditText(text);
}

bool ScoreWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Its own drop-down, or another window in front, does not leave the list.
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        auto *list = qobject_cast<QComboBox *>(watched);
        // findText below zero means the shown text is no item. A text that is an item stays, even
        // when it differs from the last pick.
        if (list && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && m_picked.contains(list)
            && list->findText(list->currentText()) < 0)
            list->setEditText(m_picked.value(list));
    }
    return CalculatorWindow::eventFilter(watched, event);
}

void ScoreWindow::noteDoctorsTouch(QComboBox *list)
{
    // Both a pick and an edit in the field count as the doctor's touch; text set by code through
    // setEditText raises neither.
    connect(list, &QComboBox::activated, this, [this, list] { m_doctorsLists.insert(list); });
    if (list->lineEdit())
        connect(list->lineEdit(), &QLineEdit::textEdited, this, [this, list] { m_doctorsLists.insert(list); });
}

void ScoreWindow::checkIntervalAgainst(QComboBox *list, QLabel *value, HelperFill fill)
{
    // The connection is made once per list; a later call only swaps the label whose value is
    // checked.
    if (!m_checkedAgainst.contains(list))
        connect(list, &QComboBox::editTextChanged, this, [this, list] { showIntervalWarning(list); });
    m_checkedAgainst[list] = value;
    // A list the doctor touched keeps its text; only the warning sign below is refreshed.
    if (fill == HelperFill::PicksItem && !isDoctorsList(list)) {
        QStringList items;
        for (int index = 0; index < list->count(); ++index)
            items << list->itemText(index);
        // Nothing changes when no item or several items hold the value, or when the holding item
        // is already shown.
        if (const auto item = itemHolding(items, value->text(), QLocale()); item && *item != list->currentText()) {
            list->setCurrentIndex(list->findText(*item));
            showPicked(list, *item);
            // After the item is set and remembered, a derived window may score it as if the doctor
            // had picked it.
            helperPicked(list);
        }
    }
    showIntervalWarning(list);
}

void ScoreWindow::helperPicked(QComboBox *) { }

void ScoreWindow::showIntervalWarning(QComboBox *list)
{
    const QLabel *value = m_checkedAgainst.value(list);
    // The lookup finds a label because only lists registered by checkIntervalAgainst are connected
    // to this call.
    desktop::showWarningSign(list, intervalWarning(list->currentText(), value->text(), QLocale()));
}

void ScoreWindow::askMeanArterialPressure(QLabel *output, QComboBox *nextList, HelperFill fill)
{
    const std::optional<QString> systolic
        = askAnswer(this, QStringLiteral("Введите систолическое АД (mm.Hg)"), QStringLiteral("Нужна информация"));
    const std::optional<QString> diastolic
        = askAnswer(this, QStringLiteral("Введите диастолическое АД"), QStringLiteral("По-прежнему нужна информация"));
    const auto outcome = meanArterialPressure(systolic, diastolic, QLocale());
    // A cancelled box changes nothing.
    if (!outcome.outputs.pressure && !outcome.message)
        return;
    showFilledIn(output, outcome.outputs.pressure, outcome.message, nextList);
    // With a message, the list only gets the sign, so a failed computation never picks an item.
    checkIntervalAgainst(nextList, output, outcome.message ? HelperFill::SignOnly : fill);
}

void ScoreWindow::showFilledIn(QLabel *value, const std::optional<QString> &text,
    const std::optional<desktop::Message> &message, QWidget *nextList)
{
    // The label counts as a helper's output from now on, even when a message follows.
    m_filledIn.insert(value);
    // Marked before it is written, so that it is written as a figure: a score that read it
    // goes stale when it changes.
    if (!message)
        value->setProperty("handedBack", true);
    write(value, text);
    // Ends the helper's computation here, before the pick it may lead to is scored.
    showMessage(message);
    // After a message the value gets no look, and the focus stays where it is.
    if (message)
        return;
    giveLook(value);
    focusOn(nextList);
}

QList<QWidget *> ScoreWindow::inputsOf(const QList<QWidget *> &outputs) const
{
    // std::all_of is also true for an empty outputs list, so that list gets no inputs either.
    const bool helper = std::all_of(
        outputs.cbegin(), outputs.cend(), [this](const QWidget *output) { return m_filledIn.contains(output); });
    return helper ? QList<QWidget *>() : CalculatorWindow::inputsOf(outputs);
}
