/*
 * The parenteral-nutrition window. Each click on Command1 reads the needs record as it stands at
 * that moment and the chosen option in each group, passes them to CalcParenteral, writes the
 * outputs into the bound labels, and then shows any message. Option buttons are chosen by focus
 * alone, through the event filter. The output table pairs each label with its field and tooltip,
 * so one write call fills or empties them all.
 */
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
    : FollowUpWindow(parent)
{
    ui.setupUi(this);
    setCancelButton(ui.Command2);

    // The window opens with the focus on the first amino-acid option, which chooses it.
    ui.Option1->setChecked(true);
    // The filter is installed only after this call, so the explicit setChecked above is what makes
    // the first option chosen at start.
    ui.Option1->setFocus();
    // An option button that takes the focus becomes the chosen one, however the focus
    // arrives: a click, an arrow key, or Tab into its frame.
    for (QRadioButton *option : findChildren<QRadioButton *>())
        option->installEventFilter(this);

    connect(ui.Command1, &QPushButton::clicked, this, &Pep::Command1Click);
    connect(ui.Command2, &QPushButton::clicked, this, &QWidget::close);

    const trofic::ParenteralTooltips tips = trofic::parenteralTooltips();
    const QStringList single = widestSingleTexts(QLocale());
    using Outputs = trofic::ParenteralOutputs;
    m_outputs = {
        { ui.Label2, &Outputs::aminoAcidVolume, tips.aminoAcidVolume, single },
        { ui.Label9, &Outputs::aminoAcidRate, tips.aminoAcidRate, single },
        { ui.Label4, &Outputs::lipidVolume, tips.lipidVolume, single },
        { ui.Label10, &Outputs::lipidRate, tips.lipidRate, single },
        { ui.Label6, &Outputs::glucoseVolume, tips.glucoseVolume, single },
        { ui.Label11, &Outputs::glucoseRate, tips.glucoseRate, single },
        { ui.Label14, &Outputs::totalVolume, tips.totalVolume, single },
    };
    bindOutputs(m_outputs, { &Outputs::totalVolume });
    sizeFromLayout(this);
}

bool Pep::eventFilter(QObject *watched, QEvent *event)
{
    // Only FocusIn is acted on. The event is still passed to the base filter, so focus handling is
    // not swallowed.
    if (event->type() == QEvent::FocusIn) {
        if (auto *option = qobject_cast<QRadioButton *>(watched))
            option->setChecked(true);
    }
    return FollowUpWindow::eventFilter(watched, event);
}

void Pep::Command1Click()
{
    // The record is fetched at each click and never kept, so changes made in trof1 after this
    // window opened are used.
    const trofic::NeedsRun needs = trofic::runNeedsNow();
    const desktop::Outcome<trofic::ParenteralOutputs> outcome
        = trofic::CalcParenteral(needs, solutionChoicesOf(ui), QLocale());
    // The outputs are written even when a message comes, because a stopped or faulted computation
    // carries emptied outputs that clear older figures.
    write(m_outputs, outcome.outputs);
    showMessage(outcome.message);
}
