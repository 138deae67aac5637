#include "fluid_therapy/infus0frm.h"

#include "fluid_therapy/infusion_plan.h"

#include <QLocale>

Infus0Frm::Infus0Frm(QWidget *parent) : CalculatorWindow(parent)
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
    // Disabling only greys the pair out; the computation reads by the list's text alone.
    const bool spontaneous = InfusionPlan::isSpontaneousBreathing(ui.Combo2->currentText());
    ui.lblText9->setEnabled(spontaneous);
    ui.Text9->setEnabled(spontaneous);
    ui.lblText8->setEnabled(!spontaneous);
    ui.Text8->setEnabled(!spontaneous);
}
