#pragma once

#include "nutrition/needs_run.h"

namespace trofic
{

// epit's output fields: the daily volume and the highest rate.
const QStringList &enteralOutputFields();

// Daily volume of a balanced formula of the density in `densityText` (kcal/ml) that
// covers the energy need, and its highest rate.
FormUpdate CalcEnteral(const NeedsRun &run, const QString &densityText, const QLocale &locale);

} // namespace trofic
