#include "aboutunit.h"

#include "window_placement.h"

#include <QStyle>

TAboutForm::TAboutForm(QWidget *parent) : QDialog(parent)
{
    ui.setupUi(this);
    setFixedSize(size());
    ui.BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    centreOnScreen(this);

    connect(ui.BitBtn1, &QPushButton::clicked, this, &TAboutForm::BitBtn1Click);
}

void TAboutForm::BitBtn1Click()
{
    accept();
}
