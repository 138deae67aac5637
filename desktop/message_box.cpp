/*
 * Maps a computation's Message onto a modal Qt message box with a single OK button over the parent
 * and blocks until the user closes it; Stop becomes Qt's critical icon.
 */
#include "desktop/message_box.h"

#include <QMessageBox>

namespace desktop
{

void ShowMessage(QWidget *parent, const Message &message)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (message.icon) {
    case Message::Icon::None:
        break;
    case Message::Icon::Information:
        icon = QMessageBox::Information;
        break;
    case Message::Icon::Warning:
        icon = QMessageBox::Warning;
        break;
    case Message::Icon::Stop:
        icon = QMessageBox::Critical;
        break;
    }
    QMessageBox box(icon, message.title, message.text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace desktop
