#include "nutrition/parenteral.h"

#include "shell/guarded_calc.h"

namespace trofic
{

ParenteralOutputs ParenteralOutputs::emptied()
{
    return { QString(), QString(), QString(), QString(), QString(), QString(), QString() };
}

Outcome<ParenteralOutputs> CalcParenteral(const NeedsRun &run, const SolutionChoices &choices, const QLocale &locale)
{
    if (auto stopped = withoutCurrentNeeds<ParenteralOutputs>(run))
        return *stopped;

    const Calc calc(locale);
    return guarded(ParenteralOutputs::emptied(), [&] {
        const NutritionNeeds &needs = run.needs;
        const auto solutions = infusions(calc, choices, { needs.protein, needs.lipid, needs.carbohydrate }, needs.mass);
        ParenteralOutputs out;
        out.aminoAcidVolume = calc.singleText(solutions[AminoAcids].volume);
        out.aminoAcidRate = calc.singleText(solutions[AminoAcids].rate);
        out.lipidVolume = calc.singleText(solutions[Lipids].volume);
        out.lipidRate = calc.singleText(solutions[Lipids].rate);
        out.glucoseVolume = calc.singleText(solutions[Glucose].volume);
        out.glucoseRate = calc.singleText(solutions[Glucose].rate);
        out.totalVolume = calc.singleText(totalVolume(solutions));
        return Outcome<ParenteralOutputs> { out, std::nullopt };
    });
}

} // namespace trofic
