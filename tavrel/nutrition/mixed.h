#pragma once

#include "nutrition/needs_run.h"

namespace trofic
{

// spit's inputs of its own and its output fields.
struct MixedInputs {
    QString enteralVolume; // Text1, ml/day
    QString densityText; // Combo1, kcal/ml
    QStringList checkedOptions;
};
const QStringList &mixedOutputFields();

// The energy need less what the enteral formula brings, covered by parenteral amino acids,
// lipids and glucose: their volumes and highest rates, the enteral volume and its rate,
// and the total daily volume. Reads trof1's respiratory failure and body mass from the run.
FormUpdate CalcMixed(const NeedsRun &run, const MixedInputs &inputs, const QLocale &locale);

} // namespace trofic
