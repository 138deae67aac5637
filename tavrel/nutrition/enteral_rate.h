#pragma once

#include <QString>

namespace trofic
{

// Highest rate (ml/h) of a balanced enteral formula: denser formulas go slower.
QString enteralRateText(double energyDensity);
// The same rule in words, for the rate's tooltip.
QString enteralRateTooltip();

} // namespace trofic
