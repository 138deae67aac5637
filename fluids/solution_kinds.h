#pragma once

#include "fluids/clswaterelectrolits.h"

#include <QString>

class QLocale;

namespace fluids
{

// The kinds of solution: which share of an infused volume each one leaves in a sector.
// 5 % glucose spreads over all the body water, crystalloids over the extracellular water,
// colloids stay in the vessels.
inline constexpr int solutionKindCount = 3;

// The share of an infused volume of a kind that ends up in a sector, with the model's
// compartments; the fraction's parts are kept apart so that callers divide where the
// formulas divide.
struct SectorFraction {
    double part; // the compartment that takes the share, or the share itself
    double whole; // the compartment it is a share of, or 1
};

SectorFraction solutionShare(const CWaterElectrolits &model, int kind, Sector sector);

// The same share in words, from the same table, for tooltips: "плазма / общий объём воды",
// or the fixed share ("1", "0").
QString solutionShareTooltip(int kind, Sector sector, const QLocale &locale);

} // namespace fluids
