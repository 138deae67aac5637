#pragma once

#include "nutrition/needs_run.h"
#include "nutrition/solutions.h"

namespace trofic
{

// spit's inputs of its own.
struct MixedInputs {
    QString enteralVolume {}; // ml/day
    QString density {}; // the list of the formula's energy density, kcal/ml
    SolutionChoices solutions {};
};

// spit's outputs, in the order the window writes them.
struct MixedOutputs : SolutionTexts {
    std::optional<QString> enteralVolume; // ml/day
    std::optional<QString> totalVolume; // ml/day
    std::optional<QString> enteralRate; // highest, ml/h
};

// The energy need less what the enteral formula brings, covered by parenteral amino acids,
// lipids and glucose: their volumes and highest rates, the enteral volume and its rate,
// and the total daily volume. Reads trof1's respiratory failure and body mass from the run.
desktop::Outcome<MixedOutputs> CalcMixed(const NeedsRun &run, const MixedInputs &inputs, const QLocale &locale);

// How each of spit's outputs is computed, as its tooltip says it.
struct MixedTooltips : SolutionTooltips {
    QString enteralVolume;
    QString totalVolume;
    QString enteralRate;
};
MixedTooltips mixedTooltips(const QLocale &locale);

} // namespace trofic
