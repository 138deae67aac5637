#include "nutrition/pep.h"

#include "nutrition/checked_options.h"
#include "nutrition/needs_source.h"
#include "nutrition/parenteral.h"
#include "shell/numeric_rules.h"
#include "shell/steady_layout.h"

#include <QEvent>
#include <QLocale>
#include <QRadioButton>

Pep::Pep(QWidget *parent)
    : CalculatorWindow(parent)
{
    ui.setupUi(this);
    setCancelButton(ui.Command2);

    const trofic::ParenteralTooltips tips = trofic::parenteralTooltips();
    ui.Label2->setToolTip(tips.aminoAcidVolume);
    ui.Label9->setToolTip(tips.aminoAcidRate);
    ui.Label4->setToolTip(tips.lipidVolume);
    ui.Label10->setToolTip(tips.lipidRate);
    ui.Label6->setToolTip(tips.glucoseVolume);
    ui.Label11->setToolTip(tips.glucoseRate);
    ui.Label14->setToolTip(tips.totalVolume);
    // The window opens with the focus on the first amino-acid option, which chooses it.
    ui.Option1->setChecked(true);
    ui.Option1->setFocus();
    // An option button that takes the focus becomes the chosen one, however the focus
    // arrives: a click, an arrow key, or Tab into its frame.
    for (QRadioButton *option : findChildren<QRadioButton *>())
        option->installEventFilter(this);

    connect(ui.Command1, &QPushButton::clicked, this, &Pep::Command1Click);
    connect(ui.Command2, &QPushButton::clicked, this, &QWidget::close);

    for (QLabel *output : { ui.Label2, ui.Label4, ui.Label6, ui.Label9, ui.Label10, ui.Label11, ui.Label14 })
        desktop::holdSizeFor(output, widestSingleTexts(QLocale()));
    sizeFromLayout(this);
}

bool Pep::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto *option = qobject_cast<QRadioButton *>(watched))
            option->setChecked(true);
    }
    return CalculatorWindow::eventFilter(watched, event);
}

void Pep::Command1Click()
{
    const trofic::NeedsRun needs = trofic::runNeedsNow();
    const desktop::Outcome<trofic::ParenteralOutputs> outcome
        = trofic::CalcParenteral(needs, solutionChoicesOf(ui), QLocale());
    const trofic::ParenteralOutputs &out = outcome.outputs;
    write(ui.Label2, out.aminoAcidVolume);
    write(ui.Label9, out.aminoAcidRate);
    write(ui.Label4, out.lipidVolume);
    write(ui.Label10, out.lipidRate);
    write(ui.Label6, out.glucoseVolume);
    write(ui.Label11, out.glucoseRate);
    write(ui.Label14, out.totalVolume);
    showMessage(outcome.message);
}
