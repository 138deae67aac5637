#pragma once

// Energy of the nutrients and the daily amounts not to exceed per kg of body mass.
namespace trofic {

constexpr double kcalPerGramProtein = 4;
constexpr double kcalPerGramLipid = 9;
constexpr double kcalPerGramCarbohydrate = 4;

constexpr double energyCapPerKg = 40;   // kcal
constexpr double proteinCapPerKg = 2;   // g; lipids are held to the same
constexpr double carbohydrateCapPerKg = 6; // g

inline float capped(float value, float cap)
{
    return cap < value ? cap : value;
}

} // namespace trofic
