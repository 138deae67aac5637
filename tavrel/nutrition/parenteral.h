#pragma once

#include "nutrition/needs_run.h"

namespace trofic
{

// pep's output fields: volumes, rates and the total.
const QStringList &parenteralOutputFields();

// Daily volumes and highest rates of the chosen amino-acid, lipid and glucose solutions
// for the protein, lipid and carbohydrate needs, and the total volume.
FormUpdate CalcParenteral(const NeedsRun &run, const QStringList &checkedOptions, const QLocale &locale);

} // namespace trofic
