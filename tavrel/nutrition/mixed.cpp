/*
 * Works out the mixed enteral and parenteral plan. The energy need from the run, less what the
 * enteral formula brings (volume × density), is covered by parenteral protein, lipid and
 * carbohydrate, each held to a cap per kg of mass. infusions turns those grams into solution
 * volumes, and the enteral volume and rate are added. CalcMixed stops early with emptied outputs
 * when the run's needs are not current. mixedTooltips puts the same formulas into words from the
 * same constants.
 */
#include "nutrition/mixed.h"

#include "nutrition/enteral_rate.h"
#include "nutrition/nutrient_energy.h"
#include "nutrition/nutrition_factors.h"
#include "nutrition/solutions.h"
#include "shell/calc.h"
#include "shell/tooltip_text.h"

namespace trofic
{
namespace
{

// One gram of parenteral protein for every 20 kcal of the energy left to cover.
constexpr int kcalPerGramParenteralProtein = 20;

// Runs in a fixed order, because each nutrient is taken from what the ones before it leave. The
// grams pass through calc.single so every later step works on single-precision values.
desktop::Outcome<MixedOutputs> computeMixed(const NeedsRun &run, const MixedInputs &inputs, const Calc &calc)
{
    const NutritionNeeds &needs = run.needs;
    // A density of 0 throws from inside the guarded call that CalcMixed makes, so the formula is
    // never divided through with no energy.
    const double density = calc.number(inputs.density);
    // A formula without energy makes no sense of the enteral share; it is mistyped.
    if (density == 0)
        throw CalcFault("energy density of 0");
    const double enteralVolume = calc.number(inputs.enteralVolume);

    // Example: 500 ml/day × 1.5 kcal/ml gives 750 kcal. Against a need of 2000 kcal, 1250 kcal
    // remain.
    const float enteralEnergy = calc.single(enteralVolume * density);
    const float remainingEnergy = calc.single(double(needs.energy) - enteralEnergy);

    // The remaining energy is rounded to whole kcal and divided by 20 with the fraction dropped,
    // as the tooltip words it. So 1250 kcal gives 62 g, and a 70 kg mass caps it at 140 g.
    const float protein = capped(calc.single(calc.roundToLong(remainingEnergy) / kcalPerGramParenteralProtein),
        calc.single(double(needs.mass) * proteinCapPerKg));

    // The energy left for lipid and carbohydrate. In the example this is 1250 − 62 × 4 = 1002
    // kcal.
    const double nonProteinEnergy = double(remainingEnergy) - protein * kcalPerGramProtein;
    // The share comes from trof1's respiratory-failure text. A text that names no degree gives a
    // lipid of 0 here, where the needs computation keeps its earlier lipid instead.
    const std::optional<double> share = lipidShare(run.trof1Inputs.respiratoryFailure);
    const float lipid = share ? lipidOfShare(calc, nonProteinEnergy, *share) : 0.0f;
    // The lipid cap is read again from the mass text typed in trof1, not from needs.mass. With a
    // share of 0.33 the example gives 1002 × 0.33 / 9 ≈ 36.7 g, far under 140 g.
    const double typedMass = calc.number(run.trof1Inputs.mass);
    const float cappedLipid = capped(lipid, calc.single(typedMass * proteinCapPerKg));

    // Carbohydrate takes what the capped lipid leaves. In the example (1002 − 36.7 × 9) / 4 ≈ 168
    // g, under the cap of 6 g/kg (420 g at 70 kg).
    const float carbohydrate = capped(carbohydrateOfRest(calc, nonProteinEnergy, cappedLipid),
        calc.single(double(needs.mass) * carbohydrateCapPerKg));

    const auto solutions = infusions(calc, inputs.solutions, { protein, cappedLipid, carbohydrate }, needs.mass);
    SolutionTexts solutionsShown = solutionTexts(calc, solutions);
    // The enteral volume is held in single precision once. The shown volume and the one added into
    // the total are then the same figure.
    const float enteralVolumeHeld = calc.single(enteralVolume);
    const MixedOutputs out { std::move(solutionsShown), calc.singleText(enteralVolumeHeld),
        calc.singleText(totalVolume(solutions) + enteralVolumeHeld), enteralRateText(density) };
    // A completed computation carries no message.
    return { out, std::nullopt };
}

} // namespace

// Beside the computation above: a changed constant there changes its words here.
MixedTooltips mixedTooltips(const QLocale &locale)
{
    // Appended to each nutrient's words below, so every tooltip says what "остаток" is.
    const QString rest = QStringLiteral("; остаток = энергия (потребность) − энтеральный объём × калорийность");
    const QString protein
        = tooltipText(locale,
              QStringLiteral(
                  "белки, г = остаток энергии, округлённый до целых ккал, / %1 без дробной части, не больше %2 г/кг"),
              { double(kcalPerGramParenteralProtein), proteinCapPerKg })
        + rest;
    const QString lipid = tooltipText(locale,
                              QStringLiteral("жиры, г = (остаток − белки × %1) × доля по дыхательной недостаточности / "
                                             "%2, не больше %3 г/кг; без доли 0"),
                              { kcalPerGramProtein, kcalPerGramLipid, proteinCapPerKg })
        + rest;
    const QString carbohydrate
        = tooltipText(locale,
              QStringLiteral("углеводы, г = (остаток − белки × %1 − жиры × %2) / %3, не больше %4 "
                             "г/кг"),
              { kcalPerGramProtein, kcalPerGramLipid, kcalPerGramCarbohydrate, carbohydrateCapPerKg })
        + rest;
    // The solution tooltips come first. Each volume's tooltip then gets, after a line break, the
    // formula for the grams it delivers.
    const SolutionTooltips solutions
        = solutionTooltips({ QStringLiteral("белки, г"), QStringLiteral("жиры, г"), QStringLiteral("углеводы, г") });
    MixedTooltips tips { solutions, QStringLiteral("Энтеральный объём = введённый объём, мл/сут"),
        QStringLiteral("Общий объём = аминокислоты + липиды + глюкоза + энтеральный объём"), enteralRateTooltip() };
    tips.aminoAcidVolume += QStringLiteral("\n") + protein;
    tips.lipidVolume += QStringLiteral("\n") + lipid;
    tips.glucoseVolume += QStringLiteral("\n") + carbohydrate;
    return tips;
}

desktop::Outcome<MixedOutputs> CalcMixed(const NeedsRun &run, const MixedInputs &inputs, const QLocale &locale)
{
    // A run that is not computed (trof1 closed or stopped) returns emptied outputs, plus the box
    // pointing to trof1 when it is closed.
    if (auto stopped = withoutCurrentNeeds<MixedOutputs>(run))
        return *stopped;

    const Calc calc(locale);
    // computeMixed runs inside guarded, which is handed the emptied outputs. The zero-density
    // CalcFault is thrown within this call.
    return guarded(everyOutputEmptied<MixedOutputs>(), [&] { return computeMixed(run, inputs, calc); });
}

} // namespace trofic
