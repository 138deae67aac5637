#include "nutrition/follow_up_window.h"

#include "nutrition/trof1.h"

#include <QApplication>

QList<QWidget *> FollowUpWindow::inputsOf(const QList<QWidget *> &outputs) const
{
    QList<QWidget *> inputs = CalculatorWindow::inputsOf(outputs);
    // The needs as trof1 shows them, when it is open: the figures it wrote for this computation.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *needs = qobject_cast<Trof1 *>(window); needs && needs->isVisible())
            inputs += needs->outputFields();
    }
    return inputs;
}
