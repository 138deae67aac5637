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

void ScoreWindow::fillLists(const QList<ListContent> &lists)
{
    for (const ListContent &content : lists) {
        auto *list = findChild<QComboBox *>(content.name);
        Q_ASSERT_X(list, "ScoreWindow::fillLists", qPrintable(content.name));
        list->addItems(content.items);
    }
    apply(startingTexts(lists));
}

void ScoreWindow::askMeanArterialPressure(QLabel *output, QWidget *nextList)
{
    const QString systolic
        = AskText(this, QStringLiteral("Введите систолическое АД (mm.Hg)"), QStringLiteral("Нужна информация"));
    const QString diastolic
        = AskText(this, QStringLiteral("Введите диастолическое АД"), QStringLiteral("По-прежнему нужна информация"));
    showFilledIn(meanArterialPressure(output->objectName(), systolic, diastolic, QLocale()), output, nextList);
}

void ScoreWindow::showFilledIn(const FormUpdate &update, QWidget *value, QWidget *nextList)
{
    apply(update);
    if (update.message)
        return;
    value->setProperty("handedBack", true);
    // A dynamic property takes effect in the style sheet only when the control is polished again.
    value->style()->unpolish(value);
    value->style()->polish(value);
    focusOn(nextList);
}

void ScoreWindow::focusOn(QWidget *control)
{
    raise();
    activateWindow();
    control->setFocus(Qt::OtherFocusReason);
}
