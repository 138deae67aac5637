#include "fluid_therapy/hemorrfrm.h"

#include "fluid_therapy/acute_blood_loss.h"
#include "shell/plausible_ranges.h"

#include "desktop/patient_prefill.h"

#include <QComboBox>
#include <QLocale>

HemorrFrm::HemorrFrm(QWidget *parent)
    : CalculatorWindow(parent)
{
    ui.setupUi(this);
    setCancelButton(ui.Command3);
    ui.Combo1->setEditText(acute_blood_loss::startingTexts().sex);
    holdSingleTextSize({ ui.Label10, ui.Label11, ui.Label12, ui.Label13, ui.Label14, ui.Label15 });
    takeLayoutSize();

    plausible_ranges::markImplausibleValues({
        { ui.Text1, plausible_ranges::bodyMass },
        { ui.Text2, plausible_ranges::dailyFluidVolume },
    });
    desktop::prefillFromPatient(this,
        { desktop::patientValue(ui.Text1, desktop::Quantity::Mass),
            desktop::patientSex(ui.Combo1, QStringLiteral("мужской"), QStringLiteral("женский")) });

    connect(ui.Command1, &QPushButton::clicked, this, &HemorrFrm::Command1Click);
    connect(ui.Command2, &QPushButton::clicked, this, &HemorrFrm::Command2Click);
    connect(ui.Command3, &QPushButton::clicked, this, &QWidget::close);

    const acute_blood_loss::Tooltips tips = acute_blood_loss::tooltips(QLocale());
    ui.Label14->setToolTip(tips.colloids);
    ui.Label15->setToolTip(tips.bloodProducts);
    ui.Label13->setToolTip(tips.crystalloids);
    ui.Label12->setToolTip(tips.replacement);
    ui.Label10->setToolTip(tips.bloodVolume);
    ui.Label11->setToolTip(tips.lossPercent);
}

void HemorrFrm::Command1Click()
{
    acute_blood_loss::Inputs in;
    in.mass = ui.Text1->text();
    in.sex = ui.Combo1->currentText();
    in.bloodLoss = ui.Text2->text();

    const auto outcome = acute_blood_loss::compute(in, QLocale());
    const acute_blood_loss::Outputs &out = outcome.outputs;
    write(ui.Label14, out.colloids);
    write(ui.Label15, out.bloodProducts);
    write(ui.Label13, out.crystalloids);
    write(ui.Label12, out.replacement);
    write(ui.Label10, out.bloodVolume);
    write(ui.Label11, out.lossPercent);
    using acute_blood_loss::Inputs;
    showMessage(
        outcome, { { &Inputs::sex, ui.Combo1 }, { &Inputs::mass, ui.Text1 }, { &Inputs::bloodLoss, ui.Text2 } });
}

// The sex list is left without a choice, so that the next computation asks for one.
void HemorrFrm::Command2Click()
{
    ui.Text1->setText(QString());
    ui.Text2->setText(QString());
    for (QLabel *output : { ui.Label10, ui.Label11, ui.Label12, ui.Label13, ui.Label14, ui.Label15 })
        output->setText(QString());
    ui.Combo1->setEditText(QString());
}
