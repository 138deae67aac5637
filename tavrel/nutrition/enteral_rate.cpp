#include "nutrition/enteral_rate.h"

namespace trofic
{
namespace
{

// Formulas denser than this (kcal/ml) run at the lower of the two rates (ml/h).
constexpr int denseFrom = 1;
constexpr int denseRate = 120;
constexpr int plainRate = 150;

} // namespace

QString enteralRateText(double energyDensity)
{
    return QString::number(energyDensity > denseFrom ? denseRate : plainRate);
}

QString enteralRateTooltip()
{
    return QStringLiteral("Наибольшая скорость, мл/ч: %1 при калорийности смеси больше %2 ккал/мл, иначе %3")
        .arg(denseRate)
        .arg(denseFrom)
        .arg(plainRate);
}

} // namespace trofic
