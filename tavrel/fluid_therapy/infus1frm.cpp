/*
 * Window for the infusion over an operation, split into crystalloids, colloids and blood products.
 * The constructor writes the breathing and trauma prompts and binds five output labels to
 * intraoperative_infusion::Outputs with their tooltips. It marks implausible age, mass and blood
 * loss and prefills age and mass from the patient. The compute button passes eight texts to
 * intraoperative_infusion::compute, writes the outputs and shows its message. Reset empties the
 * six plain fields and the outputs, then restores the prompts.
 */
#include "fluid_therapy/infus1frm.h"

#include "fluid_therapy/intraoperative_infusion.h"
#include "shell/numeric_rules.h"
#include "shell/plausible_ranges.h"
#include "shell/steady_layout.h"

#include "patients/windows/patient_prefill.h"

#include <QComboBox>
#include <QLocale>

Infus1Frm::Infus1Frm(QWidget *parent)
    : CalculatorWindow(parent)
{
    ui.setupUi(this);
    setCancelButton(ui.Command3);
    // Shared with Command2Click, so a reset restores the same prompts.
    writeStartingTexts();
    const intraoperative_infusion::Tooltips tips = intraoperative_infusion::tooltips(QLocale());
    const QStringList single = widestSingleTexts(QLocale());
    using intraoperative_infusion::Outputs;
    m_outputs = {
        { ui.Label18, &Outputs::colloids, tips.colloids, single },
        { ui.Label19, &Outputs::bloodProducts, tips.bloodProducts, single },
        { ui.Label9, &Outputs::total, tips.total, single },
        { ui.Label17, &Outputs::crystalloids, tips.crystalloids, single },
        { ui.Label11, &Outputs::bloodVolume, tips.bloodVolume, single },
    };
    bindOutputs(m_outputs, { &Outputs::total });
    sizeFromLayout(this);

    plausible_ranges::markImplausibleValues({
        { ui.Text1, plausible_ranges::age },
        { ui.Text2, plausible_ranges::bodyMass },
        { ui.Text7, plausible_ranges::dailyFluidVolume },
    });
    patients::prefillFromPatient(
        this, { patients::patientAge(ui.Text1), patients::patientValue(ui.Text2, patients::Quantity::Mass) });

    connect(ui.Command1, &QPushButton::clicked, this, &Infus1Frm::Command1Click);
    setComputeButton(ui.Command1);
    connect(ui.Command2, &QPushButton::clicked, this, &Infus1Frm::Command2Click);
    connect(ui.Command3, &QPushButton::clicked, this, &QWidget::close);
}

void Infus1Frm::writeStartingTexts()
{
    const intraoperative_infusion::StartingTexts start = intraoperative_infusion::startingTexts();
    ui.Combo1->setEditText(start.breathing);
    ui.Combo2->setEditText(start.trauma);
}

void Infus1Frm::Command1Click()
{
    intraoperative_infusion::Inputs in;
    in.age = ui.Text1->text();
    in.mass = ui.Text2->text();
    in.fastingHours = ui.Text4->text();
    in.breathing = ui.Combo1->currentText();
    in.trauma = ui.Combo2->currentText();
    in.operationHours = ui.Text5->text();
    in.ventilationHours = ui.Text6->text();
    in.bloodLoss = ui.Text7->text();

    // Parses with the system locale, as the tooltips do.
    const auto outcome = intraoperative_infusion::compute(in, QLocale());
    write(m_outputs, outcome.outputs);
    using intraoperative_infusion::Inputs;
    // Fasting hours and blood loss are read but have no widget here for a missing-input message to
    // point at.
    showMessage(outcome,
        { { &Inputs::age, ui.Text1 }, { &Inputs::mass, ui.Text2 }, { &Inputs::breathing, ui.Combo1 },
            { &Inputs::ventilationHours, ui.Text6 }, { &Inputs::trauma, ui.Combo2 },
            { &Inputs::operationHours, ui.Text5 } });
}

void Infus1Frm::Command2Click()
{
    for (QLineEdit *field : { ui.Text1, ui.Text2, ui.Text4, ui.Text5, ui.Text6, ui.Text7 })
        field->setText(QString());
    // The outputs are emptied before the prompts return, so no earlier result remains.
    emptyOutputs(m_outputs);
    writeStartingTexts();
}
