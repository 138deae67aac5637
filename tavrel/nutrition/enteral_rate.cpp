#include "nutrition/enteral_rate.h"

namespace trofic
{

QString enteralRateText(double energyDensity)
{
    return energyDensity > 1 ? QStringLiteral("120") : QStringLiteral("150");
}

} // namespace trofic
