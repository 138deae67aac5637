#pragma once

#include "nutrition/needs_run.h"
#include "nutrition/solutions.h"

namespace trofic
{

// pep's outputs, in the order the window writes them.
struct ParenteralOutputs : SolutionTexts {
    std::optional<QString> totalVolume; // ml/day
};

// Daily volumes and highest rates of the chosen amino-acid, lipid and glucose solutions
// for the protein, lipid and carbohydrate needs, and the total volume.
desktop::Outcome<ParenteralOutputs> CalcParenteral(
    const NeedsRun &run, const SolutionChoices &choices, const QLocale &locale);

// How each of pep's outputs is computed, as its tooltip says it.
struct ParenteralTooltips : SolutionTooltips {
    QString totalVolume;
};
ParenteralTooltips parenteralTooltips();

} // namespace trofic
