#include "shell/authfrm.h"

#include <QLayout>

AuthFrm::AuthFrm(QWidget *parent)
    : CalculatorWindow(parent)
{
    ui.setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Fixed in size, at the size its layout asks for with the user's font.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setCancelButton(ui.Command1);
    connect(ui.Command1, &QPushButton::clicked, this, &QWidget::close);
}
