/*
 * Window for the water balance of a period of hours. The constructor writes the starting texts,
 * binds four output labels to water_balance::Outputs with their tooltips, marks implausible values
 * and prefills mass, age group and temperature from the patient. It also registers the three
 * breathing options under their Breathing values. The compute button gathers the typed texts and
 * the checked option into Inputs, writes the outputs water_balance::compute returns, and then lets
 * showMessage point at the widget of a missing input. The reset button empties the seven plain
 * fields and restores the temperature and hours texts.
 */
#include "fluid_therapy/hbalans.h"

#include "fluid_therapy/water_balance.h"
#include "shell/numeric_rules.h"
#include "shell/plausible_ranges.h"
#include "shell/steady_layout.h"
#include "shell/window_look.h"

#include "patients/windows/patient_prefill.h"

#include <QComboBox>
#include <QLocale>

using water_balance::Breathing;

namespace
{

// The item of the age list that holds an age in whole years: the bounds belong to the middle
// group, as its caption "65-75" reads.
QString ageGroupOf(int years)
{
    // Example: 64 gives "<65", both 65 and 75 give "65-75", and 76 gives ">75".
    if (years < 65)
        return QStringLiteral("<65");
    if (years <= 75)
        return QStringLiteral("65-75");
    return QStringLiteral(">75");
}

} // namespace

Hbalans::Hbalans(QWidget *parent)
    : CalculatorWindow(parent)
{
    ui.setupUi(this);
    // The results show on the caption colour without a line around them, the balance bold.
    setRoleLook("output", window_look::plainOn(window_look::captionCyan));
    setOwnLook(ui.Label11, window_look::boldOn(window_look::captionCyan));
    setCancelButton(ui.Command3);
    const water_balance::StartingTexts start = water_balance::startingTexts();
    ui.Combo1->setEditText(start.ageGroup);
    ui.Text8->setText(start.temperature);
    ui.Text9->setText(start.hours);
    const water_balance::Tooltips tips = water_balance::tooltips(QLocale());
    const QStringList single = widestSingleTexts(QLocale()), twice = widestDoubleTexts(QLocale());
    using water_balance::Outputs;
    m_outputs = {
        { ui.Label11, &Outputs::balance, tips.balance, single },
        { ui.Label13, &Outputs::requirement, tips.requirement, single },
        { ui.Label15, &Outputs::physiologicalDiuresis, tips.physiologicalDiuresis, twice },
        { ui.Label17, &Outputs::extrarenalLosses, tips.extrarenalLosses, twice },
    };
    bindOutputs(m_outputs, { &Outputs::balance });
    sizeFromLayout(this);

    plausible_ranges::markImplausibleValues({
        { ui.Text1, plausible_ranges::bodyMass },
        { ui.Text2, plausible_ranges::dailyFluidVolume },
        { ui.Text3, plausible_ranges::dailyFluidVolume },
        { ui.Text4, plausible_ranges::dailyFluidVolume },
        { ui.Text5, plausible_ranges::dailyFluidVolume },
        { ui.Text6, plausible_ranges::dailyFluidVolume },
        { ui.Text7, plausible_ranges::breathingRate },
        { ui.Text8, plausible_ranges::bodyTemperature },
    });
    patients::prefillFromPatient(this,
        { patients::patientValue(ui.Text1, patients::Quantity::Mass), patients::patientAgeGroup(ui.Combo1, ageGroupOf),
            patients::patientValue(ui.Text8, patients::Quantity::Temperature) });

    // Each button id is the integer value of its Breathing, so checkedId converts straight back in
    // Command1Click.
    m_breathing.addButton(ui.Option1, int(Breathing::Spontaneous));
    m_breathing.addButton(ui.Option2, int(Breathing::HumidifiedVentilation));
    m_breathing.addButton(ui.Option3, int(Breathing::DryVentilation));

    connect(ui.Command1, &QPushButton::clicked, this, &Hbalans::Command1Click);
    setComputeButton(ui.Command1);
    connect(ui.Command2, &QPushButton::clicked, this, &Hbalans::Command2Click);
    connect(ui.Command3, &QPushButton::clicked, this, &QWidget::close);
}

void Hbalans::Command1Click()
{
    water_balance::Inputs in;
    in.mass = ui.Text1->text();
    in.ageGroup = ui.Combo1->currentText();
    in.intravenous = ui.Text2->text();
    in.enteral = ui.Text3->text();
    in.diuresis = ui.Text4->text();
    in.drains = ui.Text5->text();
    in.gastric = ui.Text6->text();
    in.breathingRate = ui.Text7->text();
    in.temperature = ui.Text8->text();
    in.hours = ui.Text9->text();
    in.breathing = Breathing(m_breathing.checkedId());

    // The system locale is used here as it is for the tooltips, so numbers are parsed and shown
    // the same way.
    const auto outcome = water_balance::compute(in, QLocale());
    // The outputs are written first, whatever the outcome holds. The message comes afterwards.
    write(m_outputs, outcome.outputs);
    using water_balance::Inputs;
    // Only these five inputs are paired with a widget that a missing-input message can point at.
    showMessage(outcome,
        { { &Inputs::mass, ui.Text1 }, { &Inputs::ageGroup, ui.Combo1 }, { &Inputs::breathingRate, ui.Text7 },
            { &Inputs::temperature, ui.Text8 }, { &Inputs::hours, ui.Text9 } });
}

// An emptied temperature would read as 0 °C and add 3.7 x the requirement to the balance,
// so the temperature and the hours go back to their starting texts.
void Hbalans::Command2Click()
{
    // Only the seven plain fields are emptied. The outputs, the age list and the breathing options
    // keep their state.
    for (QLineEdit *field : { ui.Text1, ui.Text2, ui.Text3, ui.Text4, ui.Text5, ui.Text6, ui.Text7 })
        field->setText(QString());
    const water_balance::StartingTexts start = water_balance::startingTexts();
    ui.Text8->setText(start.temperature);
    ui.Text9->setText(start.hours);
    // Focus goes back to the mass field, the first input.
    ui.Text1->setFocus();
}
