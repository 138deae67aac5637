#include "fluid_therapy/infus0frm.h"

#include "fluid_therapy/infusion_plan.h"
#include "fluid_therapy/ventilation_fields.h"
#include "shell/plausible_ranges.h"

#include "desktop/patient_prefill.h"

#include <QLocale>

Infus0Frm::Infus0Frm(QWidget *parent)
    : CalculatorWindow(parent)
{
    ui.setupUi(this);
    setCancelButton(ui.Command3);
    writeStartingTexts();
    holdSingleTextSize({ ui.Label18, ui.Label21, ui.Label25 });
    holdDoubleTextSize({ ui.Label19, ui.Label20, ui.Label27 });
    takeLayoutSize();

    plausible_ranges::markImplausibleValues({
        { ui.Text1, plausible_ranges::age },
        { ui.Text2, plausible_ranges::bodyMass },
        { ui.Text3, plausible_ranges::plasmaSodium },
        { ui.Text5, plausible_ranges::haematocrit },
        { ui.Text6, plausible_ranges::dailyFluidVolume },
        { ui.Text7, plausible_ranges::dailyFluidVolume },
        { ui.Combo1, plausible_ranges::bodyTemperature },
        { ui.Text9, plausible_ranges::breathingRate },
    });
    desktop::prefillFromPatient(this,
        { desktop::patientAge(ui.Text1), desktop::patientValue(ui.Text2, desktop::Quantity::Mass),
            desktop::patientValue(ui.Text3, desktop::Quantity::Sodium),
            desktop::patientValue(ui.Text5, desktop::Quantity::Haematocrit),
            desktop::patientValue(ui.Combo1, desktop::Quantity::Temperature) });

    connect(ui.Command1, &QPushButton::clicked, this, &Infus0Frm::Command1Click);
    connect(ui.Command2, &QPushButton::clicked, this, &Infus0Frm::Command2Click);
    connect(ui.Command3, &QPushButton::clicked, this, &QWidget::close);
    connect(ui.Combo2, &QComboBox::activated, this, &Infus0Frm::Combo2Click);

    const infusion_plan::Tooltips tips = infusion_plan::tooltips(QLocale());
    ui.Label18->setToolTip(tips.requirement);
    ui.Label19->setToolTip(tips.physiologicalDiuresis);
    ui.Label20->setToolTip(tips.physiologicalLosses);
    ui.Label21->setToolTip(tips.bloodVolume);
    ui.Label25->setToolTip(tips.volume);
    ui.Label27->setToolTip(tips.expectedDiuresis);
}

void Infus0Frm::writeStartingTexts()
{
    const infusion_plan::StartingTexts start = infusion_plan::startingTexts();
    ui.Combo1->setEditText(start.temperature);
    ui.Combo2->setEditText(start.ventilation);
    ui.Combo4->setEditText(start.hours);
}

void Infus0Frm::Command1Click()
{
    infusion_plan::Inputs in;
    in.age = ui.Text1->text();
    in.mass = ui.Text2->text();
    in.sodium = ui.Text3->text();
    in.haematocrit = ui.Text5->text();
    in.drains = ui.Text6->text();
    in.gastric = ui.Text7->text();
    in.temperature = ui.Combo1->currentText();
    in.ventilation = ui.Combo2->currentText();
    in.ventilationHours = ui.Text8->text();
    in.breathingRate = ui.Text9->text();
    in.hours = ui.Combo4->currentText();

    const auto outcome = infusion_plan::compute(in, QLocale());
    const infusion_plan::Outputs &out = outcome.outputs;
    write(ui.Label18, out.requirement);
    write(ui.Label19, out.physiologicalDiuresis);
    write(ui.Label20, out.physiologicalLosses);
    write(ui.Label21, out.bloodVolume);
    write(ui.Label25, out.volume);
    write(ui.Label27, out.expectedDiuresis);
    using infusion_plan::Inputs;
    showMessage(outcome,
        { { &Inputs::age, ui.Text1 }, { &Inputs::mass, ui.Text2 }, { &Inputs::ventilation, ui.Combo2 },
            { &Inputs::breathingRate, ui.Text9 }, { &Inputs::ventilationHours, ui.Text8 },
            { &Inputs::hours, ui.Combo4 }, { &Inputs::temperature, ui.Combo1 } });
}

void Infus0Frm::Command2Click()
{
    for (QLineEdit *field : { ui.Text1, ui.Text2, ui.Text3, ui.Text5, ui.Text6, ui.Text7, ui.Text8, ui.Text9 })
        field->setText(QString());
    for (QLabel *output : { ui.Label18, ui.Label19, ui.Label20, ui.Label21, ui.Label25, ui.Label27 })
        output->setText(QString());
    writeStartingTexts();
}

void Infus0Frm::Combo2Click()
{
    enableVentilationFields(infusion_plan::isSpontaneousBreathing(ui.Combo2->currentText()), { ui.lblText9, ui.Text9 },
        { ui.lblText8, ui.Text8 });
}
