#include "shell/authfrm.h"

AuthFrm::AuthFrm(QWidget *parent)
    : CalculatorWindow(parent)
{
    ui.setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    setCancelButton(ui.Command1);
    connect(ui.Command1, &QPushButton::clicked, this, &QWidget::close);
}
