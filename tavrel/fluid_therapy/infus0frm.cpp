/*
 * Window for the infusion plan without a previous day's balance. The constructor writes the lists'
 * starting texts and binds six output labels to infusion_plan::Outputs with their tooltips. It
 * marks implausible values and prefills age, mass, sodium, haematocrit and temperature from the
 * patient. The compute button collects eleven texts into Inputs, writes what
 * infusion_plan::compute returns and shows its message. Reset empties the plain fields and
 * outputs, then rewrites the starting texts through the same writeStartingTexts. Choosing an item
 * in the breathing list enables either the breathing-rate pair or the ventilation-hours pair.
 */
#include "fluid_therapy/infus0frm.h"

#include "fluid_therapy/infusion_plan.h"
#include "fluid_therapy/ventilation_fields.h"
#include "shell/numeric_rules.h"
#include "shell/plausible_ranges.h"
#include "shell/steady_layout.h"

#include "patients/windows/patient_prefill.h"

#include <QLocale>

Infus0Frm::Infus0Frm(QWidget *parent)
    : CalculatorWindow(parent)
{
    ui.setupUi(this);
    setCancelButton(ui.Command3);
    // The starting texts are shared with Command2Click, so a reset restores exactly what the
    // window opened with.
    writeStartingTexts();
    const infusion_plan::Tooltips tips = infusion_plan::tooltips(QLocale());
    const QStringList single = widestSingleTexts(QLocale()), twice = widestDoubleTexts(QLocale());
    using infusion_plan::Outputs;
    m_outputs = {
        { ui.Label18, &Outputs::requirement, tips.requirement, single },
        { ui.Label19, &Outputs::physiologicalDiuresis, tips.physiologicalDiuresis, twice },
        { ui.Label20, &Outputs::physiologicalLosses, tips.physiologicalLosses, twice },
        { ui.Label21, &Outputs::bloodVolume, tips.bloodVolume, single },
        { ui.Label25, &Outputs::volume, tips.volume, single },
        { ui.Label27, &Outputs::expectedDiuresis, tips.expectedDiuresis, twice },
    };
    bindOutputs(m_outputs, { &Outputs::volume });
    sizeFromLayout(this);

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
    patients::prefillFromPatient(this,
        { patients::patientAge(ui.Text1), patients::patientValue(ui.Text2, patients::Quantity::Mass),
            patients::patientValue(ui.Text3, patients::Quantity::Sodium),
            patients::patientValue(ui.Text5, patients::Quantity::Haematocrit),
            patients::patientValue(ui.Combo1, patients::Quantity::Temperature) });

    connect(ui.Command1, &QPushButton::clicked, this, &Infus0Frm::Command1Click);
    setComputeButton(ui.Command1);
    connect(ui.Command2, &QPushButton::clicked, this, &Infus0Frm::Command2Click);
    connect(ui.Command3, &QPushButton::clicked, this, &QWidget::close);
    // activated fires only when the user picks an item, so texts written by code do not change
    // which fields are enabled.
    connect(ui.Combo2, &QComboBox::activated, this, &Infus0Frm::Combo2Click);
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

    // Parses with the system locale, the same locale the tooltips were built with.
    const auto outcome = infusion_plan::compute(in, QLocale());
    write(m_outputs, outcome.outputs);
    using infusion_plan::Inputs;
    // These seven inputs are the ones a missing-input message can point at. Drains, gastric
    // losses, sodium and haematocrit have no entry.
    showMessage(outcome,
        { { &Inputs::age, ui.Text1 }, { &Inputs::mass, ui.Text2 }, { &Inputs::ventilation, ui.Combo2 },
            { &Inputs::breathingRate, ui.Text9 }, { &Inputs::ventilationHours, ui.Text8 },
            { &Inputs::hours, ui.Combo4 }, { &Inputs::temperature, ui.Combo1 } });
}

void Infus0Frm::Command2Click()
{
    for (QLineEdit *field : { ui.Text1, ui.Text2, ui.Text3, ui.Text5, ui.Text6, ui.Text7, ui.Text8, ui.Text9 })
        field->setText(QString());
    // The outputs are emptied before the starting texts return, leaving no result from an earlier
    // computation.
    emptyOutputs(m_outputs);
    writeStartingTexts();
}

void Infus0Frm::Combo2Click()
{
    // Text9 holds the breathing rate and Text8 the ventilation hours. The flag from the chosen
    // breathing text decides which pair is enabled.
    enableVentilationFields(infusion_plan::isSpontaneousBreathing(ui.Combo2->currentText()), { ui.lblText9, ui.Text9 },
        { ui.lblText8, ui.Text8 });
}
