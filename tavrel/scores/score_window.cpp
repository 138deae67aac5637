#include "scores/score_window.h"

#include "scores/mean_arterial_pressure.h"
#include "shell/ask_text.h"

#include "desktop/plausibility_hint.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLocale>

#include <algorithm>

ScoreWindow::ScoreWindow(QWidget *parent)
    : CalculatorWindow(parent)
{
}

void ScoreWindow::showLastPickOnLeaving(QComboBox *list)
{
    connect(list, &QComboBox::activated, this, [this, list](int index) { m_picked[list] = list->itemText(index); });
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
        if (list && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && m_picked.contains(list)
            && list->findText(list->currentText()) < 0)
            list->setEditText(m_picked.value(list));
    }
    return CalculatorWindow::eventFilter(watched, event);
}

void ScoreWindow::checkIntervalAgainst(QComboBox *list, QLabel *value)
{
    if (!m_checkedAgainst.contains(list))
        connect(list, &QComboBox::editTextChanged, this, [this, list] { showIntervalWarning(list); });
    m_checkedAgainst[list] = value;
    showIntervalWarning(list);
}

void ScoreWindow::showIntervalWarning(QComboBox *list)
{
    const QLabel *value = m_checkedAgainst.value(list);
    desktop::showWarningSign(list, intervalWarning(list->currentText(), value->text(), QLocale()));
}

void ScoreWindow::askMeanArterialPressure(QLabel *output, QComboBox *nextList)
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
    checkIntervalAgainst(nextList, output);
}

void ScoreWindow::showFilledIn(QLabel *value, const std::optional<QString> &text,
    const std::optional<desktop::Message> &message, QWidget *nextList)
{
    m_filledIn.insert(value);
    write(value, text);
    if (message) {
        showMessage(message);
        return;
    }
    value->setProperty("handedBack", true);
    giveLook(value);
    focusOn(nextList);
}

QList<QWidget *> ScoreWindow::inputsOf(const QList<QWidget *> &outputs) const
{
    const bool helper = std::all_of(
        outputs.cbegin(), outputs.cend(), [this](const QWidget *output) { return m_filledIn.contains(output); });
    return helper ? QList<QWidget *>() : CalculatorWindow::inputsOf(outputs);
}
