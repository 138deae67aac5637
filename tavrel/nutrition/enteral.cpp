/*
 * Computes the daily volume of an enteral formula as the energy need divided by the density,
 * rounded to a whole number, with the rate chosen by density. When withoutCurrentNeeds yields an
 * outcome, it returns that outcome instead.
 */
#include "nutrition/enteral.h"

#include "nutrition/enteral_rate.h"
#include "shell/calc.h"
#include "shell/numeric_rules.h"

namespace trofic
{

desktop::Outcome<EnteralOutputs> CalcEnteral(const NeedsRun &run, const QString &densityText, const QLocale &locale)
{
    if (auto stopped = withoutCurrentNeeds<EnteralOutputs>(run))
        return *stopped;

    const Calc calc(locale);
    return guarded(everyOutputEmptied<EnteralOutputs>(), [&] {
        const double density = calc.number(densityText);
        // For example, 2000 kcal at 1.5 kcal/ml gives about 1333 ml, and because the density is
        // above 1 the rate is 120.
        const float volume = calc.single(calc.quotient(run.needs.energy, density));
        const EnteralOutputs out { LongText(calc.roundToLong(volume)), enteralRateText(density) };
        return desktop::Outcome<EnteralOutputs> { out, std::nullopt };
    });
}

EnteralTooltips enteralTooltips()
{
    return { QStringLiteral("Объём, мл/сут = энергия (потребность), ккал / калорийность смеси, ккал/мл, округлённый до "
                            "целого"),
        enteralRateTooltip() };
}

} // namespace trofic
