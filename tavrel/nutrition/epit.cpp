#include "nutrition/epit.h"

#include "nutrition/enteral.h"
#include "nutrition/enteral_rate.h"
#include "nutrition/needs_source.h"
#include "shell/steady_layout.h"

#include <QLocale>

Epit::Epit(QWidget *parent)
    : CalculatorWindow(parent)
{
    ui.setupUi(this);
    setCancelButton(ui.Command2);

    const trofic::EnteralTooltips tips = trofic::enteralTooltips();
    ui.Label3->setToolTip(tips.volume);
    ui.Label5->setToolTip(tips.rate);

    connect(ui.Command1, &QPushButton::clicked, this, &Epit::Command1Click);
    connect(ui.Command2, &QPushButton::clicked, this, &QWidget::close);

    desktop::holdSizeFor(ui.Label3, widestLongTexts());
    desktop::holdSizeFor(ui.Label5, { trofic::enteralRateText(1), trofic::enteralRateText(2) });
    sizeFromLayout(this);
}

void Epit::Command1Click()
{
    const trofic::NeedsRun needs = trofic::runNeedsNow();
    const desktop::Outcome<trofic::EnteralOutputs> outcome
        = trofic::CalcEnteral(needs, ui.Combo1->currentText(), QLocale());
    write(ui.Label3, outcome.outputs.volume);
    write(ui.Label5, outcome.outputs.rate);
    showMessage(outcome.message);
}
