/*
 * Window for replacing an acute blood loss. The constructor writes the sex list's starting text
 * and binds six output labels to acute_blood_loss::Outputs with their tooltips. It then marks
 * implausible mass and loss values and prefills mass and sex from the patient. The compute button
 * passes the mass, sex and loss texts to acute_blood_loss::compute and writes its outputs. It then
 * shows its message, paired with the sex list, the mass field or the loss field. The reset button
 * empties both fields and the outputs.
 */
#include "fluid_therapy/hemorrfrm.h"

#include "fluid_therapy/acute_blood_loss.h"
#include "shell/numeric_rules.h"
#include "shell/plausible_ranges.h"
#include "shell/steady_layout.h"

#include "patients/windows/patient_prefill.h"

#include <QComboBox>
#include <QLocale>

HemorrFrm::HemorrFrm(QWidget *parent)
    : CalculatorWindow(parent)
{
    ui.setupUi(this);
    setCancelButton(ui.Command3);
    ui.Combo1->setEditText(acute_blood_loss::startingTexts().sex);
    const acute_blood_loss::Tooltips tips = acute_blood_loss::tooltips(QLocale());
    const QStringList single = widestSingleTexts(QLocale());
    using acute_blood_loss::Outputs;
    m_outputs = {
        { ui.Label14, &Outputs::colloids, tips.colloids, single },
        { ui.Label15, &Outputs::bloodProducts, tips.bloodProducts, single },
        { ui.Label13, &Outputs::crystalloids, tips.crystalloids, single },
        { ui.Label12, &Outputs::replacement, tips.replacement, single },
        { ui.Label10, &Outputs::bloodVolume, tips.bloodVolume, single },
        { ui.Label11, &Outputs::lossPercent, tips.lossPercent, single },
    };
    bindOutputs(m_outputs, { &Outputs::replacement });
    sizeFromLayout(this);

    plausible_ranges::markImplausibleValues({
        { ui.Text1, plausible_ranges::bodyMass },
        { ui.Text2, plausible_ranges::dailyFluidVolume },
    });
    patients::prefillFromPatient(this,
        { patients::patientValue(ui.Text1, patients::Quantity::Mass),
            patients::patientSex(ui.Combo1, QStringLiteral("мужской"), QStringLiteral("женский")) });

    connect(ui.Command1, &QPushButton::clicked, this, &HemorrFrm::Command1Click);
    setComputeButton(ui.Command1);
    connect(ui.Command2, &QPushButton::clicked, this, &HemorrFrm::Command2Click);
    connect(ui.Command3, &QPushButton::clicked, this, &QWidget::close);
}

void HemorrFrm::Command1Click()
{
    acute_blood_loss::Inputs in;
    in.mass = ui.Text1->text();
    in.sex = ui.Combo1->currentText();
    in.bloodLoss = ui.Text2->text();

    // Parses with the system locale, the same locale the tooltips use.
    const auto outcome = acute_blood_loss::compute(in, QLocale());
    write(m_outputs, outcome.outputs);
    using acute_blood_loss::Inputs;
    // Each input that a missing-input message can name is paired with the widget that holds it.
    showMessage(
        outcome, { { &Inputs::sex, ui.Combo1 }, { &Inputs::mass, ui.Text1 }, { &Inputs::bloodLoss, ui.Text2 } });
}

// The sex list is left without a choice, so that the next computation asks for one.
void HemorrFrm::Command2Click()
{
    ui.Text1->setText(QString());
    ui.Text2->setText(QString());
    // The outputs are emptied too, so no earlier result stays beside the emptied inputs.
    emptyOutputs(m_outputs);
    ui.Combo1->setEditText(QString());
}
