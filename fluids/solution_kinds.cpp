#include "fluids/solution_kinds.h"

namespace
{

using Field = double CWaterElectrolits::*;

// A share is part / whole of two compartments, or a fixed share where `whole` is null.
struct ShareRow {
    Field part;
    Field whole;
    double fixed;
};

constexpr ShareRow none { nullptr, nullptr, 0 };

// Rows: kinds 0 to 2; columns: plasma, interstitial space, cells.
constexpr ShareRow shares[solutionKindCount][3] = {
    { { &CWaterElectrolits::plasma, &CWaterElectrolits::totalWater, 0 },
        { &CWaterElectrolits::interstitial, &CWaterElectrolits::totalWater, 0 },
        { &CWaterElectrolits::intracellular, &CWaterElectrolits::totalWater, 0 } },
    { { &CWaterElectrolits::plasma, &CWaterElectrolits::extracellular, 0 },
        { &CWaterElectrolits::interstitial, &CWaterElectrolits::extracellular, 0 }, none },
    { { nullptr, nullptr, 1 }, none, none },
};

} // namespace

SectorFraction solutionShare(const CWaterElectrolits &model, int kind, Sector sector)
{
    if (kind < 0 || kind >= solutionKindCount)
        return { 0, 1 };
    const ShareRow &row = shares[kind][static_cast<int>(sector)];
    if (!row.whole)
        return { row.fixed, 1 };
    return { model.*row.part, model.*row.whole };
}
