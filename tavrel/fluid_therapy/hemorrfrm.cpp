#include "fluid_therapy/hemorrfrm.h"

#include "fluid_therapy/acute_blood_loss.h"

#include <QComboBox>
#include <QLocale>

HemorrFrm::HemorrFrm(QWidget *parent)
    : CalculatorWindow(parent)
{
    ui.setupUi(this);
    setCancelButton(ui.Command3);
    for (QComboBox *list : findChildren<QComboBox *>())
        keepTypedText(list);
    apply(AcuteBloodLoss::startingTexts());

    connect(ui.Command1, &QPushButton::clicked, this, &HemorrFrm::Command1Click);
    connect(ui.Command2, &QPushButton::clicked, this, &HemorrFrm::Command2Click);
    connect(ui.Command3, &QPushButton::clicked, this, &QWidget::close);
}

void HemorrFrm::Command1Click()
{
    apply(AcuteBloodLoss::compute(texts(AcuteBloodLoss::inputFields()), QLocale()));
}

void HemorrFrm::Command2Click()
{
    apply(AcuteBloodLoss::reset());
}
