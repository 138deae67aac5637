#include "nutrition/trof1.h"

#include "nutrition/epit.h"
#include "nutrition/nutrition_factors.h"
#include "nutrition/pep.h"
#include "nutrition/spit.h"
#include "shell/numeric_rules.h"
#include "shell/plausible_ranges.h"

#include "desktop/patient_prefill.h"
#include "shell/single_window.h"
#include "shell/steady_layout.h"

#include <QHideEvent>
#include <QLocale>
#include <QShowEvent>

Trof1::Trof1(QWidget *parent)
    : CalculatorWindow(parent)
{
    ui.setupUi(this);
    const trofic::NeedsTooltips tips = trofic::needsTooltips(QLocale());
    ui.Label10->setToolTip(tips.basalMetabolism);
    ui.Label11->setToolTip(tips.energy);
    ui.Label13->setToolTip(tips.protein);
    ui.Label15->setToolTip(tips.lipid);
    ui.Label17->setToolTip(tips.carbohydrate);
    ui.Label21->setToolTip(tips.water);
    ui.Label18->setToolTip(tips.bodyMassIndex);
    ui.Label24->setToolTip(tips.nutritionalState);
    ui.Label26->setToolTip(tips.recommendedMass);

    setCancelButton(ui.Command3);

    plausible_ranges::markImplausibleValues({
        { ui.Text1, plausible_ranges::age },
        { ui.Text2, plausible_ranges::height },
        { ui.Text3, plausible_ranges::bodyMass },
    });
    desktop::prefillFromPatient(this,
        { desktop::patientAge(ui.Text1), desktop::patientHeight(ui.Text2),
            desktop::patientValue(ui.Text3, desktop::Quantity::Mass),
            desktop::patientSex(ui.Combo4, QStringLiteral("мужской"), QStringLiteral("женский")) });

    connect(ui.Command1, &QPushButton::clicked, this, &Trof1::computeNeeds);
    connect(ui.Command2, &QPushButton::clicked, this, &Trof1::Command2Click);
    connect(ui.Command3, &QPushButton::clicked, this, &QWidget::close);

    for (QLabel *output :
        { ui.Label10, ui.Label11, ui.Label13, ui.Label15, ui.Label17, ui.Label21, ui.Label18, ui.Label26 })
        desktop::holdSizeFor(output, widestSingleTexts(QLocale()));
    desktop::holdSizeFor(ui.Label24, trofic::nutritionalStates());
    sizeFromLayout(this);
}

Trof1::~Trof1()
{
    trofic::withdrawNeeds(this);
}

// Minimizing hides a window only in the window system's eyes (such events come
// spontaneously): its inputs stay and the needs stay on offer. A closed window waits hidden
// for its deletion, and its inputs are gone.
void Trof1::showEvent(QShowEvent *event)
{
    CalculatorWindow::showEvent(event);
    if (!event->spontaneous())
        trofic::offerNeeds(this);
}

void Trof1::hideEvent(QHideEvent *event)
{
    CalculatorWindow::hideEvent(event);
    if (!event->spontaneous())
        trofic::withdrawNeeds(this);
}

trofic::NeedsRun Trof1::runNeedsNow()
{
    const trofic::NeedsInputs inputs = needsInputs();
    const bool computed = computeNeeds();
    return { computed ? trofic::NeedsRun::State::Computed : trofic::NeedsRun::State::Stopped, trofic::lastNeeds(),
        inputs };
}

trofic::NeedsInputs Trof1::needsInputs() const
{
    trofic::NeedsInputs in;
    in.age = ui.Text1->text();
    in.height = ui.Text2->text();
    in.mass = ui.Text3->text();
    in.activity = ui.Combo1->currentText();
    in.injury = ui.Combo2->currentText();
    in.fever = ui.Combo3->currentText();
    in.sex = ui.Combo4->currentText();
    in.respiratoryFailure = ui.Combo6->currentText();
    return in;
}

bool Trof1::computeNeeds()
{
    const trofic::NeedsResult result = trofic::CalcNutritionNeeds(needsInputs(), trofic::lastNeeds(), QLocale());
    trofic::lastNeeds() = result.needs;
    const trofic::NeedsOutputs &out = result.outcome.outputs;
    write(ui.Label10, out.basalMetabolism);
    write(ui.Label11, out.energy);
    write(ui.Label13, out.protein);
    write(ui.Label15, out.lipid);
    write(ui.Label17, out.carbohydrate);
    write(ui.Label21, out.water);
    write(ui.Label18, out.bodyMassIndex);
    write(ui.Label24, out.nutritionalState);
    write(ui.Label26, out.recommendedMass);
    showMessage(result.outcome.message);
    if (result.focus) {
        // Also when a follow-up asked: the missing value is typed here.
        activateWindow();
        inputOf(*result.focus)->setFocus();
    }
    return result.computed;
}

QWidget *Trof1::inputOf(trofic::NeedsInput input) const
{
    switch (input) {
    case trofic::NeedsInput::Age:
        return ui.Text1;
    case trofic::NeedsInput::Height:
        return ui.Text2;
    case trofic::NeedsInput::Mass:
        return ui.Text3;
    case trofic::NeedsInput::Sex:
        return ui.Combo4;
    case trofic::NeedsInput::Activity:
        return ui.Combo1;
    case trofic::NeedsInput::Injury:
        return ui.Combo2;
    }
    return ui.Text1;
}

void Trof1::Command2Click()
{
    if (ui.Option1->isChecked())
        openSingleWindow<Pep>();
    if (ui.Option2->isChecked())
        openSingleWindow<Epit>();
    if (ui.Option3->isChecked())
        openSingleWindow<Spit>();
}
