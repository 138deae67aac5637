#include "nutrition/spit.h"

#include "nutrition/checked_options.h"
#include "nutrition/enteral_rate.h"
#include "nutrition/mixed.h"
#include "nutrition/needs_source.h"
#include "shell/numeric_rules.h"
#include "shell/plausible_ranges.h"
#include "shell/steady_layout.h"

#include <QLocale>

Spit::Spit(QWidget *parent)
    : CalculatorWindow(parent)
{
    ui.setupUi(this);
    setCancelButton(ui.Command2);

    const trofic::MixedTooltips tips = trofic::mixedTooltips(QLocale());
    ui.Label10->setToolTip(tips.aminoAcidVolume);
    ui.Label15->setToolTip(tips.aminoAcidRate);
    ui.Label11->setToolTip(tips.lipidVolume);
    ui.Label16->setToolTip(tips.lipidRate);
    ui.Label12->setToolTip(tips.glucoseVolume);
    ui.Label17->setToolTip(tips.glucoseRate);
    ui.Label13->setToolTip(tips.enteralVolume);
    ui.Label14->setToolTip(tips.totalVolume);
    ui.Label18->setToolTip(tips.enteralRate);
    ui.Text1->setFocus();

    plausible_ranges::markImplausibleValues({ { ui.Text1, plausible_ranges::dailyFluidVolume } });

    connect(ui.Command1, &QPushButton::clicked, this, &Spit::Command1Click);
    connect(ui.Command2, &QPushButton::clicked, this, &QWidget::close);

    for (QLabel *output :
        { ui.Label10, ui.Label11, ui.Label12, ui.Label13, ui.Label14, ui.Label15, ui.Label16, ui.Label17 })
        desktop::holdSizeFor(output, widestSingleTexts(QLocale()));
    desktop::holdSizeFor(ui.Label18, { trofic::enteralRateText(1), trofic::enteralRateText(2) });
    sizeFromLayout(this);
}

void Spit::Command1Click()
{
    const trofic::NeedsRun needs = trofic::runNeedsNow();
    trofic::MixedInputs in;
    in.enteralVolume = ui.Text1->text();
    in.density = ui.Combo1->currentText();
    in.solutions = solutionChoicesOf(ui);

    const desktop::Outcome<trofic::MixedOutputs> outcome = trofic::CalcMixed(needs, in, QLocale());
    const trofic::MixedOutputs &out = outcome.outputs;
    write(ui.Label10, out.aminoAcidVolume);
    write(ui.Label15, out.aminoAcidRate);
    write(ui.Label11, out.lipidVolume);
    write(ui.Label16, out.lipidRate);
    write(ui.Label12, out.glucoseVolume);
    write(ui.Label17, out.glucoseRate);
    write(ui.Label13, out.enteralVolume);
    write(ui.Label14, out.totalVolume);
    write(ui.Label18, out.enteralRate);
    showMessage(outcome.message);
}
