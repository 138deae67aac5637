#pragma once

#include "fluids/input_error.h"
#include "fluids/solution_kinds.h"

#include <array>

class QLocale;

namespace fluids
{

class CWaterElectrolits;

// How a volume of each kind of solution spreads over the sectors, each indexed by kind;
// the window writes plasma, then interstitial space, then cells.
struct SectorShares {
    using PerKind = std::array<std::optional<QString>, solutionKindCount>;
    PerKind plasma, interstitial, cells;
};

// The input the sector distribution asks for: the volume, or a patient set up from the mass on.
enum class SectorInput { Volume, Mass };

// "сектора": how a volume of each kind of solution spreads over plasma, interstitial space
// and cells. A volume that reads as 0, or no patient set up yet, gives the input-error box
// and changes nothing.
desktop::Outcome<SectorShares, SectorInput> distributeOverSectors(
    const CWaterElectrolits &model, const QString &volumeText, const QLocale &locale);

} // namespace fluids
