/*
 * Window that computes enteral feeding. Each click of Command1 reruns the needs and computes with
 * the density in Combo1 and the default locale. It then writes the outputs and shows the message.
 */
#include "nutrition/epit.h"

#include "nutrition/enteral.h"
#include "nutrition/enteral_rate.h"
#include "nutrition/needs_source.h"
#include "shell/steady_layout.h"

#include <QLocale>

Epit::Epit(QWidget *parent)
    : FollowUpWindow(parent)
{
    ui.setupUi(this);
    setCancelButton(ui.Command2);

    connect(ui.Command1, &QPushButton::clicked, this, &Epit::Command1Click);
    connect(ui.Command2, &QPushButton::clicked, this, &QWidget::close);

    const trofic::EnteralTooltips tips = trofic::enteralTooltips();
    using trofic::EnteralOutputs;
    m_outputs = {
        { ui.Label3, &EnteralOutputs::volume, tips.volume, widestLongTexts() },
        { ui.Label5, &EnteralOutputs::rate, tips.rate, { trofic::enteralRateText(1), trofic::enteralRateText(2) } },
    };
    bindOutputs(m_outputs, { &EnteralOutputs::volume });
    sizeFromLayout(this);
}

void Epit::Command1Click()
{
    const trofic::NeedsRun needs = trofic::runNeedsNow();
    const desktop::Outcome<trofic::EnteralOutputs> outcome
        = trofic::CalcEnteral(needs, ui.Combo1->currentText(), QLocale());
    write(m_outputs, outcome.outputs);
    showMessage(outcome.message);
}
