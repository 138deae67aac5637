#include "scores/score_window.h"

#include "scores/mean_arterial_pressure.h"
#include "shell/messages.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QStyle>

ScoreWindow::ScoreWindow(QWidget *parent)
    : CalculatorWindow(parent)
{
}

void ScoreWindow::askMeanArterialPressure(QLabel *output, QWidget *nextList)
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
}

void ScoreWindow::showFilledIn(
    QLabel *value, const std::optional<QString> &text, const std::optional<Message> &message, QWidget *nextList)
{
    write(value, text);
    if (message) {
        showMessage(message);
        return;
    }
    value->setProperty("handedBack", true);
    // A dynamic property takes effect in the style sheet only when the control is polished again.
    value->style()->unpolish(value);
    value->style()->polish(value);
    focusOn(nextList);
}
