#pragma once

#include <QString>

namespace trofic
{

// Highest rate (ml/h) of a balanced enteral formula: denser formulas go slower.
QString enteralRateText(double energyDensity);

} // namespace trofic
