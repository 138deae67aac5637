/*
 * Turns the current needs record into pep's outputs. It stops first when the record is not
 * current, then feeds the protein, lipid and carbohydrate needs with the typed mass through the
 * solution table, and formats the three groups' volumes and rates with their total.
 */
#include "nutrition/parenteral.h"

#include "shell/calc.h"

namespace trofic
{

desktop::Outcome<ParenteralOutputs> CalcParenteral(
    const NeedsRun &run, const SolutionChoices &choices, const QLocale &locale)
{
    // When the run is not current, this returns emptied outputs, with a warning only when trof1 is
    // closed, and nothing is computed from the stale record.
    if (auto stopped = withoutCurrentNeeds<ParenteralOutputs>(run))
        return *stopped;

    const Calc calc(locale);
    // A fault inside the lambda, such as an amount beyond 32 bits, yields every output emptied
    // with the computation-fault message instead of partial results.
    return guarded(everyOutputEmptied<ParenteralOutputs>(), [&] {
        const NutritionNeeds &needs = run.needs;
        // The amounts go in group order (amino acids, lipids, glucose), matching solutionGroups
        // and the choices array.
        const auto solutions = infusions(calc, choices, { needs.protein, needs.lipid, needs.carbohydrate }, needs.mass);
        const ParenteralOutputs out { solutionTexts(calc, solutions), calc.singleText(totalVolume(solutions)) };
        return desktop::Outcome<ParenteralOutputs> { out, std::nullopt };
    });
}

ParenteralTooltips parenteralTooltips()
{
    // Each group's grams are named as the needs, in the same group order as the table.
    return { solutionTooltips({ QStringLiteral("белки, г (потребность)"), QStringLiteral("жиры, г (потребность)"),
                 QStringLiteral("углеводы, г (потребность)") }),
        QStringLiteral("Общий объём = аминокислоты + липиды + глюкоза") };
}

} // namespace trofic
