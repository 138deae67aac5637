/*
 * A 10 ms timer, started before the action, fires inside the modal's own event loop; it stops at
 * the first modal found and hands it to answer.
 */
#include "modal_answer.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

bool answerModal(const std::function<void()> &action, const std::function<void(QWidget *)> &answer)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || seen)
            return;
        seen = true;
        poll.stop();
        answer(modal);
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}
