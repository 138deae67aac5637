#include "fluid_therapy/infus0frm.h"

#include "fluid_therapy/infusion_plan.h"
#include "fluid_therapy/ventilation_fields.h"

#include <QLocale>

Infus0Frm::Infus0Frm(QWidget *parent)
    : CalculatorWindow(parent)
{
    ui.setupUi(this);
    setCancelButton(ui.Command3);
    apply(InfusionPlan::startingTexts());

    connect(ui.Command1, &QPushButton::clicked, this, &Infus0Frm::Command1Click);
    connect(ui.Command2, &QPushButton::clicked, this, &Infus0Frm::Command2Click);
    connect(ui.Command3, &QPushButton::clicked, this, &QWidget::close);
    connect(ui.Combo2, &QComboBox::activated, this, &Infus0Frm::Combo2Click);
}

void Infus0Frm::Command1Click()
{
    apply(InfusionPlan::compute(texts(InfusionPlan::inputFields()), QLocale()));
}

void Infus0Frm::Command2Click()
{
    apply(InfusionPlan::reset());
}

void Infus0Frm::Combo2Click()
{
    enableVentilationFields(InfusionPlan::isSpontaneousBreathing(ui.Combo2->currentText()), { ui.lblText9, ui.Text9 },
        { ui.lblText8, ui.Text8 });
}
