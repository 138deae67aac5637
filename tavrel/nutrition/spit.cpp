/*
 * The mixed-nutrition window. Each click on Command1 gathers the typed enteral volume, the formula
 * density from Combo1 and the chosen solution in each group, and passes them with the needs record
 * of that moment to CalcMixed. The nine outputs are then written into the bound labels before any
 * message is shown. The volume box is registered against the daily fluid volume range of
 * plausible_ranges.
 */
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
    : FollowUpWindow(parent)
{
    ui.setupUi(this);
    setCancelButton(ui.Command2);

    // The volume box gets the focus first, since it is the first thing typed.
    ui.Text1->setFocus();

    // Only Text1 is registered; Combo1's text is not range-checked here.
    plausible_ranges::markImplausibleValues({ { ui.Text1, plausible_ranges::dailyFluidVolume } });

    connect(ui.Command1, &QPushButton::clicked, this, &Spit::Command1Click);
    connect(ui.Command2, &QPushButton::clicked, this, &QWidget::close);

    const trofic::MixedTooltips tips = trofic::mixedTooltips(QLocale());
    const QStringList single = widestSingleTexts(QLocale());
    using trofic::MixedOutputs;
    m_outputs = {
        { ui.Label10, &MixedOutputs::aminoAcidVolume, tips.aminoAcidVolume, single },
        { ui.Label15, &MixedOutputs::aminoAcidRate, tips.aminoAcidRate, single },
        { ui.Label11, &MixedOutputs::lipidVolume, tips.lipidVolume, single },
        { ui.Label16, &MixedOutputs::lipidRate, tips.lipidRate, single },
        { ui.Label12, &MixedOutputs::glucoseVolume, tips.glucoseVolume, single },
        { ui.Label17, &MixedOutputs::glucoseRate, tips.glucoseRate, single },
        { ui.Label13, &MixedOutputs::enteralVolume, tips.enteralVolume, single },
        { ui.Label14, &MixedOutputs::totalVolume, tips.totalVolume, single },
        { ui.Label18, &MixedOutputs::enteralRate, tips.enteralRate,
            { trofic::enteralRateText(1), trofic::enteralRateText(2) } },
    };
    bindOutputs(m_outputs, { &MixedOutputs::totalVolume });
    sizeFromLayout(this);
}

void Spit::Command1Click()
{
    // The record is read at the click, never cached, so it always reflects trof1 now.
    const trofic::NeedsRun needs = trofic::runNeedsNow();
    trofic::MixedInputs in;
    in.enteralVolume = ui.Text1->text();
    // The combo's current text is passed raw; CalcMixed parses it, so a typed or empty text
    // reaches the computation as is.
    in.density = ui.Combo1->currentText();
    in.solutions = solutionChoicesOf(ui);

    const desktop::Outcome<trofic::MixedOutputs> outcome = trofic::CalcMixed(needs, in, QLocale());
    // The outputs are written before the message, so emptied outputs from a fault or a stale
    // record replace older figures.
    write(m_outputs, outcome.outputs);
    showMessage(outcome.message);
}
