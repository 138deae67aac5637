#include "nutrition/mixed.h"

#include "nutrition/enteral_rate.h"
#include "nutrition/nutrient_energy.h"
#include "nutrition/nutrition_factors.h"
#include "nutrition/solutions.h"
#include "shell/guarded_calc.h"

namespace trofic
{
namespace
{

// One gram of parenteral protein for every 20 kcal of the energy left to cover.
constexpr int kcalPerGramParenteralProtein = 20;

FormUpdate computeMixed(const NeedsRun &run, const MixedInputs &inputs, const Calc &calc)
{
    const NutritionNeeds &needs = run.needs;
    const double density = calc.number(inputs.densityText);
    // A formula without energy makes no sense of the enteral share; it is mistyped.
    if (density == 0)
        throw CalcFault("energy density of 0");
    const double enteralVolume = calc.number(inputs.enteralVolume);

    const float enteralEnergy = calc.single(enteralVolume * density);
    const float remainingEnergy = calc.single(double(needs.energy) - enteralEnergy);

    const float protein = capped(calc.single(calc.roundToLong(remainingEnergy) / kcalPerGramParenteralProtein),
        calc.single(double(needs.mass) * proteinCapPerKg));

    const double nonProteinEnergy = double(remainingEnergy) - protein * kcalPerGramProtein;
    const std::optional<double> share = lipidShare(run.trof1Inputs.value(QStringLiteral("Combo6")));
    const float lipid = share ? lipidOfShare(calc, nonProteinEnergy, *share) : 0.0f;
    const double typedMass = calc.number(run.trof1Inputs.value(QStringLiteral("Text3")));
    const float cappedLipid = capped(lipid, calc.single(typedMass * proteinCapPerKg));

    const float carbohydrate = capped(carbohydrateOfRest(calc, nonProteinEnergy, cappedLipid),
        calc.single(double(needs.mass) * carbohydrateCapPerKg));

    static const InfusionLabels labels { { QStringLiteral("Label10"), QStringLiteral("Label11"),
                                             QStringLiteral("Label12") },
        { QStringLiteral("Label15"), QStringLiteral("Label16"), QStringLiteral("Label17") } };
    FormUpdate update;
    const double parenteralVolume = showInfusions(
        update, calc, labels, inputs.checkedOptions, { protein, cappedLipid, carbohydrate }, needs.mass);
    const float enteralVolumeHeld = calc.single(enteralVolume);
    update.set(QStringLiteral("Label13"), calc.singleText(enteralVolumeHeld));
    update.set(QStringLiteral("Label14"), calc.singleText(parenteralVolume + enteralVolumeHeld));
    update.set(QStringLiteral("Label18"), enteralRateText(density));
    return update;
}

} // namespace

const QStringList &mixedOutputFields()
{
    static const QStringList fields { QStringLiteral("Label10"), QStringLiteral("Label11"), QStringLiteral("Label12"),
        QStringLiteral("Label15"), QStringLiteral("Label16"), QStringLiteral("Label17"), QStringLiteral("Label13"),
        QStringLiteral("Label14"), QStringLiteral("Label18") };
    return fields;
}

FormUpdate CalcMixed(const NeedsRun &run, const MixedInputs &inputs, const QLocale &locale)
{
    if (auto stopped = withoutCurrentNeeds(run, mixedOutputFields()))
        return *stopped;

    const Calc calc(locale);
    return guardedComputation(mixedOutputFields(), [&] { return computeMixed(run, inputs, calc); });
}

} // namespace trofic
