#include "shell/authfrm.h"

#include "shell/window_look.h"

#include <QLayout>

AuthFrm::AuthFrm(QWidget *parent)
    : CalculatorWindow(parent)
{
    ui.setupUi(this);
    // Its buttons are on the window's colour, their captions black.
    for (QPushButton *button : findChildren<QPushButton *>())
        setOwnLook(button, desktop::Look().withText(Qt::black, Qt::black).withBackground(window_look::windowCyan));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Fixed in size, at the size its layout asks for with the user's font.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setCancelButton(ui.Command1);
    connect(ui.Command1, &QPushButton::clicked, this, &QWidget::close);
}
