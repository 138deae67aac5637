#pragma once

#include "fluids/outcome.h"
#include "fluids/solution_kinds.h"

#include <array>

class CWaterElectrolits;
class QLocale;

// How a volume of each kind of solution spreads over the sectors, each indexed by kind;
// the window writes plasma, then interstitial space, then cells.
struct SectorShares {
    using PerKind = std::array<std::optional<QString>, solutionKindCount>;
    PerKind plasma, interstitial, cells;
};

// "сектора": how a volume of each kind of solution spreads over plasma, interstitial space
// and cells. An empty volume does nothing.
Outcome<SectorShares> distributeOverSectors(
    const CWaterElectrolits &model, const QString &volumeText, const QLocale &locale);
