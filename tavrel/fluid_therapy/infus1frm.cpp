#include "fluid_therapy/infus1frm.h"

#include "fluid_therapy/intraoperative_infusion.h"
#include "shell/plausible_ranges.h"

#include "desktop/patient_prefill.h"

#include <QComboBox>
#include <QLocale>

Infus1Frm::Infus1Frm(QWidget *parent)
    : CalculatorWindow(parent)
{
    ui.setupUi(this);
    setCancelButton(ui.Command3);
    writeStartingTexts();
    holdSingleTextSize({ ui.Label9, ui.Label17, ui.Label18, ui.Label19, ui.Label11 });
    takeLayoutSize();

    plausible_ranges::markImplausibleValues({
        { ui.Text1, plausible_ranges::age },
        { ui.Text2, plausible_ranges::bodyMass },
        { ui.Text7, plausible_ranges::dailyFluidVolume },
    });
    desktop::prefillFromPatient(
        this, { desktop::patientAge(ui.Text1), desktop::patientValue(ui.Text2, desktop::Quantity::Mass) });

    connect(ui.Command1, &QPushButton::clicked, this, &Infus1Frm::Command1Click);
    connect(ui.Command2, &QPushButton::clicked, this, &Infus1Frm::Command2Click);
    connect(ui.Command3, &QPushButton::clicked, this, &QWidget::close);

    const intraoperative_infusion::Tooltips tips = intraoperative_infusion::tooltips(QLocale());
    ui.Label18->setToolTip(tips.colloids);
    ui.Label19->setToolTip(tips.bloodProducts);
    ui.Label9->setToolTip(tips.total);
    ui.Label17->setToolTip(tips.crystalloids);
    ui.Label11->setToolTip(tips.bloodVolume);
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

    const auto outcome = intraoperative_infusion::compute(in, QLocale());
    const intraoperative_infusion::Outputs &out = outcome.outputs;
    write(ui.Label18, out.colloids);
    write(ui.Label19, out.bloodProducts);
    write(ui.Label9, out.total);
    write(ui.Label17, out.crystalloids);
    write(ui.Label11, out.bloodVolume);
    using intraoperative_infusion::Inputs;
    showMessage(outcome,
        { { &Inputs::age, ui.Text1 }, { &Inputs::mass, ui.Text2 }, { &Inputs::breathing, ui.Combo1 },
            { &Inputs::ventilationHours, ui.Text6 }, { &Inputs::trauma, ui.Combo2 },
            { &Inputs::operationHours, ui.Text5 } });
}

void Infus1Frm::Command2Click()
{
    for (QLineEdit *field : { ui.Text1, ui.Text2, ui.Text4, ui.Text5, ui.Text6, ui.Text7 })
        field->setText(QString());
    for (QLabel *output : { ui.Label17, ui.Label18, ui.Label19, ui.Label11, ui.Label9 })
        output->setText(QString());
    writeStartingTexts();
}
