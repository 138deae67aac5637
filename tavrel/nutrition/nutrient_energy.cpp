/*
 * Splits the energy left after protein. Lipid takes its share divided by 9 kcal/g, and
 * carbohydrate takes whatever lipid leaves, divided by 4 kcal/g.
 */
#include "nutrition/nutrient_energy.h"

#include "shell/calc.h"

namespace trofic
{

float lipidOfShare(const Calc &calc, double nonProteinEnergy, double share)
{
    return calc.single(calc.finite(nonProteinEnergy * share / kcalPerGramLipid));
}

float carbohydrateOfRest(const Calc &calc, double nonProteinEnergy, float lipid)
{
    return calc.single((nonProteinEnergy - lipid * kcalPerGramLipid) / kcalPerGramCarbohydrate);
}

} // namespace trofic
