/*
 * Shared helpers for the score windows: filling their named lists, asking for the two pressures of
 * the mean arterial pressure, marking a value that was filled in, and moving the focus.
 * showFilledIn ends with focusInItsWindow, so marking a value always hands the focus on to the
 * next list.
 */
#include "scores/score_controls.h"

#include "scores/mean_arterial_pressure.h"
#include "shell/messages.h"

#include <QComboBox>
#include <QLocale>
#include <QStyle>

void fillScoreLists(QWidget *window, const QList<ListContent> &lists)
{
    for (const ListContent &content : lists) {
        auto *list = window->findChild<QComboBox *>(content.name);
        // In builds where Q_ASSERT_X is active, a window without a child of that name stops here,
        // with the name as the message.
        Q_ASSERT_X(list, "fillScoreLists", qPrintable(content.name));
        // With no completer, typing cannot be completed into an item's spelling.
        list->setCompleter(nullptr);
        list->addItems(content.items);
    }
}

FormUpdate askMeanArterialPressure(QWidget *window, const QString &outputLabel)
{
    const QString systolic =
        AskText(window, QStringLiteral("Введите систолическое АД (mm.Hg)"), QStringLiteral("Нужна информация"));
    const QString diastolic =
        AskText(window, QStringLiteral("Введите диастолическое АД"), QStringLiteral("По-прежнему нужна информация"));
    // Both answers go on as typed, and meanArterialPressure reads them with the default locale.
    return meanArterialPressure(outputLabel, systolic, diastolic, QLocale());
}

void showFilledIn(QWidget *value, QWidget *nextList)
{
    value->setProperty("handedBack", true);
    // A dynamic property takes effect in the style sheet only when the control is polished again.
    value->style()->unpolish(value);
    value->style()->polish(value);
    focusInItsWindow(nextList);
}

void focusInItsWindow(QWidget *control)
{
    QWidget *window = control->window();
    // The window is raised and activated first, so the focus lands in a window that is in front.
    window->raise();
    window->activateWindow();
    control->setFocus(Qt::OtherFocusReason);
}
