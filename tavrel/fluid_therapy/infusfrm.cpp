/*
 * Window for the infusion plan that carries over the previous day's water balance. The constructor
 * writes the current-day temperature list once, then the breathing and hours lists through
 * writeStartingTexts. It binds six output labels to balance_plan::Outputs and prefills age, mass
 * and both temperatures from the patient. The compute button copies all eighteen inputs, writes
 * what balance_plan::compute returns and lets showMessage point at the widget of a missing input.
 * Each of the two breathing lists enables its own breathing-rate and ventilation-hours fields.
 */
#include "fluid_therapy/infusfrm.h"

#include "fluid_therapy/balance_plan.h"
#include "fluid_therapy/ventilation_fields.h"
#include "shell/numeric_rules.h"
#include "shell/plausible_ranges.h"
#include "shell/steady_layout.h"

#include "patients/windows/patient_prefill.h"

#include <QComboBox>
#include <QLocale>

InfusFrm::InfusFrm(QWidget *parent)
    : CalculatorWindow(parent)
{
    ui.setupUi(this);
    setCancelButton(ui.Command3);
    const balance_plan::StartingTexts start = balance_plan::startingTexts();
    // The temperature list is set here rather than in writeStartingTexts, so Command2Click leaves
    // it as typed.
    ui.Combo1->setEditText(start.expectedTemperature);
    writeStartingTexts();
    const balance_plan::Tooltips tips = balance_plan::tooltips(QLocale());
    const QStringList single = widestSingleTexts(QLocale()), twice = widestDoubleTexts(QLocale());
    using balance_plan::Outputs;
    m_outputs = {
        { ui.Label21, &Outputs::balance, tips.balance, single },
        { ui.Label34, &Outputs::requirement, tips.requirement, single },
        { ui.Label35, &Outputs::physiologicalLosses, tips.physiologicalLosses, twice },
        { ui.Label36, &Outputs::physiologicalDiuresis, tips.physiologicalDiuresis, twice },
        { ui.Label27, &Outputs::volume, tips.volume, twice },
        { ui.Label30, &Outputs::expectedDiuresis, tips.expectedDiuresis, twice },
    };
    bindOutputs(m_outputs, { &Outputs::volume });
    sizeFromLayout(this);

    plausible_ranges::markImplausibleValues({
        { ui.Text1, plausible_ranges::age },
        { ui.Text2, plausible_ranges::bodyMass },
        { ui.Text3, plausible_ranges::dailyFluidVolume },
        { ui.Text4, plausible_ranges::dailyFluidVolume },
        { ui.Text5, plausible_ranges::dailyFluidVolume },
        { ui.Text6, plausible_ranges::dailyFluidVolume },
        { ui.Text7, plausible_ranges::dailyFluidVolume },
        { ui.Text8, plausible_ranges::bodyTemperature },
        { ui.Text10, plausible_ranges::breathingRate },
        { ui.Text17, plausible_ranges::dailyFluidVolume },
        { ui.Text18, plausible_ranges::dailyFluidVolume },
        { ui.Combo1, plausible_ranges::bodyTemperature },
        { ui.Text12, plausible_ranges::breathingRate },
    });
    patients::prefillFromPatient(this,
        { patients::patientAge(ui.Text1), patients::patientValue(ui.Text2, patients::Quantity::Mass),
            patients::patientValue(ui.Text8, patients::Quantity::Temperature),
            patients::patientValue(ui.Combo1, patients::Quantity::Temperature) });

    connect(ui.Command1, &QPushButton::clicked, this, &InfusFrm::Command1Click);
    setComputeButton(ui.Command1);
    connect(ui.Command2, &QPushButton::clicked, this, &InfusFrm::Command2Click);
    connect(ui.Command3, &QPushButton::clicked, this, &QWidget::close);
    connect(ui.Combo2, &QComboBox::activated, this, &InfusFrm::Combo2Click);
    connect(ui.Combo3, &QComboBox::activated, this, &InfusFrm::Combo3Click);
}

void InfusFrm::writeStartingTexts()
{
    const balance_plan::StartingTexts start = balance_plan::startingTexts();
    ui.Combo2->setEditText(start.ventilation);
    ui.Combo3->setEditText(start.expectedVentilation);
    ui.Combo6->setEditText(start.hours);
}

void InfusFrm::Command1Click()
{
    balance_plan::Inputs in;
    in.age = ui.Text1->text();
    in.mass = ui.Text2->text();
    in.intravenous = ui.Text3->text();
    in.enteral = ui.Text4->text();
    in.diuresis = ui.Text5->text();
    in.gastric = ui.Text6->text();
    in.drains = ui.Text7->text();
    in.temperature = ui.Text8->text();
    in.ventilation = ui.Combo2->currentText();
    in.ventilationHours = ui.Text9->text();
    in.breathingRate = ui.Text10->text();
    in.expectedGastric = ui.Text17->text();
    in.expectedDrains = ui.Text18->text();
    in.expectedTemperature = ui.Combo1->currentText();
    in.expectedVentilation = ui.Combo3->currentText();
    in.expectedVentilationHours = ui.Text11->text();
    in.expectedBreathingRate = ui.Text12->text();
    in.hours = ui.Combo6->currentText();

    // Parses with the system locale, the same locale the tooltips were built with.
    const auto outcome = balance_plan::compute(in, QLocale());
    write(m_outputs, outcome.outputs);
    using balance_plan::Inputs;
    // Ten inputs can be named by a missing-input message. The volume fields and losses have no
    // entry here.
    showMessage(outcome,
        { { &Inputs::age, ui.Text1 }, { &Inputs::mass, ui.Text2 }, { &Inputs::ventilation, ui.Combo2 },
            { &Inputs::breathingRate, ui.Text10 }, { &Inputs::ventilationHours, ui.Text9 },
            { &Inputs::expectedVentilation, ui.Combo3 }, { &Inputs::expectedBreathingRate, ui.Text12 },
            { &Inputs::expectedVentilationHours, ui.Text11 }, { &Inputs::hours, ui.Combo6 },
            { &Inputs::expectedTemperature, ui.Combo1 } });
}

// The temperature list keeps its text.
void InfusFrm::Command2Click()
{
    for (QLineEdit *field : { ui.Text1, ui.Text2, ui.Text3, ui.Text4, ui.Text5, ui.Text6, ui.Text7, ui.Text8, ui.Text9,
             ui.Text10, ui.Text11, ui.Text12, ui.Text17, ui.Text18 })
        field->setText(QString());
    // The outputs are emptied before the lists are rewritten, so no plan from an earlier
    // computation stays on screen.
    emptyOutputs(m_outputs);
    writeStartingTexts();
}

void InfusFrm::Combo2Click()
{
    // Each breathing list is checked against its own item set: the previous-day list against
    // balance_plan::previousDayVentilationItems. Text10 is the breathing rate and Text9 the
    // ventilation hours.
    enableVentilationFields(
        breathesSpontaneously(ui.Combo2->currentText(), balance_plan::previousDayVentilationItems()),
        { ui.lblText10, ui.Text10 }, { ui.lblText9, ui.Text9 });
}

void InfusFrm::Combo3Click()
{
    // The current-day list is checked against expectedVentilationItems. Text12 is its breathing
    // rate and Text11 its ventilation hours.
    enableVentilationFields(breathesSpontaneously(ui.Combo3->currentText(), expectedVentilationItems()),
        { ui.lblText12, ui.Text12 }, { ui.lblText11, ui.Text11 });
}
