#pragma once

#include "nutrition/needs_run.h"

namespace trofic
{

// epit's outputs, in the order the window writes them.
struct EnteralOutputs {
    std::optional<QString> volume; // ml/day
    std::optional<QString> rate; // highest, ml/h
};

// Daily volume of a balanced formula of the density in `densityText` (kcal/ml) that
// covers the energy need, and its highest rate.
desktop::Outcome<EnteralOutputs> CalcEnteral(const NeedsRun &run, const QString &densityText, const QLocale &locale);

// How each of epit's outputs is computed, as its tooltip says it.
struct EnteralTooltips {
    QString volume;
    QString rate;
};
EnteralTooltips enteralTooltips();

} // namespace trofic
