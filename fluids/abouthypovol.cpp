#include "fluids/abouthypovol.h"

#include <QCoreApplication>
#include <QShortcut>

TAboutHypoVol::TAboutHypoVol(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    ui.setupUi(this);
    // The program ends with its main window, whether this one is open or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    ui.lblProduct->setText(QCoreApplication::applicationName());
    ui.lblVersion->setText(QStringLiteral("версия ") + QCoreApplication::applicationVersion());
    // It has no button of its own; Esc closes it, as it does every other dialog.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}
