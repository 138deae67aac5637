/*
 * A window that reads age, height, mass, sex and four factor lists, runs CalcNutritionNeeds on
 * them and writes nine outputs to its labels. The needs go into trofic::lastNeeds(), which serves
 * both as the previous needs of the next computation and as what runNeedsNow hands to a follow-up.
 * While shown, the window offers itself as the needs source, and it withdraws on hide or
 * destruction. Command2 opens the follow-up window of each checked option.
 */
#include "nutrition/trof1.h"

#include "nutrition/epit.h"
#include "nutrition/nutrition_factors.h"
#include "nutrition/pep.h"
#include "nutrition/spit.h"
#include "shell/numeric_rules.h"
#include "shell/plausible_ranges.h"

#include "patients/windows/patient_prefill.h"
#include "shell/single_window.h"
#include "shell/steady_layout.h"

#include <QHideEvent>
#include <QLocale>
#include <QShowEvent>

// Prefills the inputs from the current patient and binds each output label to its NeedsOutputs
// field with a tooltip and the texts it is sized for. The nutritional state label is sized for its
// list of state names instead of numbers.
Trof1::Trof1(QWidget *parent)
    : CalculatorWindow(parent)
{
    ui.setupUi(this);
    setCancelButton(ui.Command3);

    plausible_ranges::markImplausibleValues({
        { ui.Text1, plausible_ranges::age },
        { ui.Text2, plausible_ranges::height },
        { ui.Text3, plausible_ranges::bodyMass },
    });
    // The sex is prefilled as one of the two exact items the computation accepts, and the
    // temperature goes to the fever list through thermalItemHolding.
    patients::prefillFromPatient(this,
        { patients::patientAge(ui.Text1), patients::patientHeight(ui.Text2),
            patients::patientValue(ui.Text3, patients::Quantity::Mass),
            patients::patientSex(ui.Combo4, QStringLiteral("мужской"), QStringLiteral("женский")),
            patients::patientValueGroup(ui.Combo3, patients::Quantity::Temperature, trofic::thermalItemHolding) });

    connect(ui.Command1, &QPushButton::clicked, this, &Trof1::computeNeeds);
    setComputeButton(ui.Command1);
    connect(ui.Command2, &QPushButton::clicked, this, &Trof1::Command2Click);
    connect(ui.Command3, &QPushButton::clicked, this, &QWidget::close);

    const trofic::NeedsTooltips tips = trofic::needsTooltips(QLocale());
    const QStringList single = widestSingleTexts(QLocale());
    using trofic::NeedsOutputs;
    m_outputs = {
        { ui.Label10, &NeedsOutputs::basalMetabolism, tips.basalMetabolism, single },
        { ui.Label11, &NeedsOutputs::energy, tips.energy, single },
        { ui.Label13, &NeedsOutputs::protein, tips.protein, single },
        { ui.Label15, &NeedsOutputs::lipid, tips.lipid, single },
        { ui.Label17, &NeedsOutputs::carbohydrate, tips.carbohydrate, single },
        { ui.Label21, &NeedsOutputs::water, tips.water, single },
        { ui.Label18, &NeedsOutputs::bodyMassIndex, tips.bodyMassIndex, single },
        { ui.Label24, &NeedsOutputs::nutritionalState, tips.nutritionalState, trofic::nutritionalStates() },
        { ui.Label26, &NeedsOutputs::recommendedMass, tips.recommendedMass, single },
    };
    bindOutputs(m_outputs, { &NeedsOutputs::energy });
    sizeFromLayout(this);
}

Trof1::~Trof1()
{
    // Withdraws here as well as on hide, so a follow-up never keeps reaching a destroyed window.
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

// Inputs are read before computing, so the run reports the values its needs came from. The needs
// returned are lastNeeds(), which a stop leaves as they were.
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

// The argument is ignored. The list holds every needs input and leaves out the nutrition-kind
// options, which the needs do not depend on.
QList<QWidget *> Trof1::inputsOf(const QList<QWidget *> &) const
{
    // As needsInputs() reads them.
    return { ui.Text1, ui.Text2, ui.Text3, ui.Combo1, ui.Combo2, ui.Combo3, ui.Combo4, ui.Combo6 };
}

bool Trof1::computeNeeds()
{
    // lastNeeds() is passed as the previous needs: a stop returns it unchanged, and a respiratory
    // failure item without a table value keeps its lipid.
    const trofic::NeedsResult result = trofic::CalcNutritionNeeds(needsInputs(), trofic::lastNeeds(), QLocale());
    trofic::lastNeeds() = result.needs;
    write(m_outputs, result.outcome.outputs);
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
    // Fallback for a value outside the listed enumerators.
    return ui.Text1;
}

// Opens the window of each checked option. With none checked, nothing opens.
void Trof1::Command2Click()
{
    if (ui.Option1->isChecked())
        openSingleWindow<Pep>();
    if (ui.Option2->isChecked())
        openSingleWindow<Epit>();
    if (ui.Option3->isChecked())
        openSingleWindow<Spit>();
}
