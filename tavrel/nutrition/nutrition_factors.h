#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The clinical factors and bands of the nutrition needs. Factors are single precision,
// the lipid shares double, as the formulas take them.
namespace trofic
{

float activityFactor(const QString &listText);
float injuryFactor(const QString &listText);
float thermalFactor(const QString &listText);
// None for a text that is not a degree of respiratory failure.
std::optional<double> lipidShare(const QString &listText);

// From the actual mass as a percentage of the recommended mass.
float weightStateFactor(double actualOverRecommendedPercent);
QString nutritionalState(float bodyMassIndex);
// Every text nutritionalState gives, from the lowest band up.
QStringList nutritionalStates();
// Daily water need in ml per kg of body mass.
double waterPerKg(double age);

// The sex-dependent constants of the basal metabolism and of the recommended mass.
struct SexConstants {
    // basal metabolism = mass * perKg + base + height * perCm - age * perYear
    double perKg = 0;
    double base = 0;
    double perCm = 0;
    double perYear = 0;
    // recommended mass = height - 100 - (height - 152) * heightShare
    double heightShare = 0;
};
SexConstants sexConstants(const QString &listText);

} // namespace trofic
