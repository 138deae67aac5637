/*
 * Shows a message in a modal box with one OK button; a Stop icon becomes Critical, any other
 * Information.
 */
#include "fluids/message_box.h"

#include <QMessageBox>

void ShowMessage(QWidget *parent, const Message &message)
{
    const QMessageBox::Icon icon
        = message.icon == Message::Icon::Stop ? QMessageBox::Critical : QMessageBox::Information;
    QMessageBox box(icon, message.title, message.text, QMessageBox::Ok, parent);
    box.exec();
}
