#pragma once

#include "fluids/input_error.h"
#include "fluids/solution_kinds.h"

#include <array>

class QLocale;

namespace fluids
{

class CWaterElectrolits;

// What the replacement steps of a pick read from the patient panel.
struct ReplacementEntry {
    QString hbText;
    QString htText; // only checked for being filled in
};

// One text for each kind of solution, indexed by kind (0 glucose 5 %, 1 crystalloids,
// 2 colloids).
using PerSolutionKind = std::array<std::optional<QString>, solutionKindCount>;

// The pages "инфузии" and "кровопотеря", in the order the window writes them: for each kind
// its volume then its ratio; for each kind the growth of the interstitial space then its
// per cent; then the replacement plan.
struct ReplacementPages {
    PerSolutionKind volume, ratio;
    PerSolutionKind edema, edemaPercent;
    std::optional<QString> hbEnd;
    std::optional<QString> crystalloids, colloids, infusionTotal;
    std::optional<QString> redCellMass, wholeBlood, bloodRatio;
};

// The pages after a pick: the volumes of each kind of solution with their ratios and the
// growth of the interstitial space, then, with both Hb and Ht filled in, the replacement
// plan. Throws FloatingPointError, leaving in `pages` what it wrote.
void writeReplacementPages(
    CWaterElectrolits &model, const ReplacementEntry &entry, const QLocale &locale, ReplacementPages &pages);

} // namespace fluids
