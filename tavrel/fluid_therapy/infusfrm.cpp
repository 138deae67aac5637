#include "fluid_therapy/infusfrm.h"

#include "fluid_therapy/balance_plan.h"
#include "fluid_therapy/ventilation_fields.h"

#include <QComboBox>
#include <QLocale>

InfusFrm::InfusFrm(QWidget *parent)
    : CalculatorWindow(parent)
{
    ui.setupUi(this);
    setCancelButton(ui.Command3);
    for (QComboBox *list : findChildren<QComboBox *>())
        keepTypedText(list);
    apply(BalancePlan::startingTexts());

    connect(ui.Command1, &QPushButton::clicked, this, &InfusFrm::Command1Click);
    connect(ui.Command2, &QPushButton::clicked, this, &InfusFrm::Command2Click);
    connect(ui.Command3, &QPushButton::clicked, this, &QWidget::close);
    connect(ui.Combo2, &QComboBox::activated, this, &InfusFrm::Combo2Click);
    connect(ui.Combo3, &QComboBox::activated, this, &InfusFrm::Combo3Click);
}

void InfusFrm::Command1Click()
{
    apply(BalancePlan::compute(texts(BalancePlan::inputFields()), QLocale()));
}

void InfusFrm::Command2Click()
{
    apply(BalancePlan::reset());
}

void InfusFrm::Combo2Click()
{
    enableVentilationFields(breathesSpontaneously(ui.Combo2->currentText(), BalancePlan::previousDayVentilationItems()),
        { ui.lblText10, ui.Text10 }, { ui.lblText9, ui.Text9 });
}

void InfusFrm::Combo3Click()
{
    enableVentilationFields(breathesSpontaneously(ui.Combo3->currentText(), expectedVentilationItems()),
        { ui.lblText12, ui.Text12 }, { ui.lblText11, ui.Text11 });
}
