#pragma once

class Calc;

// Energy of the nutrients, the daily amounts not to exceed per kg of body mass, and how
// the energy left after protein is split between lipid and carbohydrate.
namespace trofic
{

constexpr double kcalPerGramProtein = 4;
constexpr double kcalPerGramLipid = 9;
constexpr double kcalPerGramCarbohydrate = 4;

constexpr double energyCapPerKg = 40; // kcal
constexpr double proteinCapPerKg = 2; // g; lipids are held to the same
constexpr double carbohydrateCapPerKg = 6; // g

inline float capped(float value, float cap)
{
    return cap < value ? cap : value;
}

// Grams of lipid that give `share` of the energy (kcal) left after protein.
float lipidOfShare(const Calc &calc, double nonProteinEnergy, double share);
// Grams of carbohydrate that give the energy left after protein and lipid.
float carbohydrateOfRest(const Calc &calc, double nonProteinEnergy, float lipid);

} // namespace trofic
