#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QLocale;

// The clinical factors and bands of the nutrition needs. Factors are single precision,
// the lipid shares double, as the formulas take them.
namespace trofic
{

// Whether a list's text is one of its items; an empty injury list is one (no injury).
bool isActivityItem(const QString &listText);
bool isInjuryItem(const QString &listText);
bool isSexItem(const QString &listText);

float activityFactor(const QString &listText);
float injuryFactor(const QString &listText);
float thermalFactor(const QString &listText);

// The item of the thermal-factor list whose interval holds a body temperature in °C: "до 37*С"
// up to 37, "до 38*С" above 37 up to 38, and so on up to "до 41*С"; empty above 41.
QString thermalItemHolding(double celsius);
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

// The tables above in words for tooltips, built from the tables themselves.
QString activityFactorsTooltip(const QLocale &locale); // "постельный режим 1,1; ..."
QString injuryFactorsTooltip(const QLocale &locale);
QString thermalFactorsTooltip(const QLocale &locale);
QString lipidSharesTooltip(const QLocale &locale);
QString weightStateFactorsTooltip(const QLocale &locale); // "от 90 % 1; от 80 % 1,1; ..."
QString nutritionalStatesTooltip(const QLocale &locale); // "до 15 Гипотрофия 3 степени; ..."
QString waterPerKgTooltip(const QLocale &locale); // "30 мл/кг при возрасте до 65 лет; ..."
QString basalMetabolismTooltip(const QLocale &locale); // the formula of each sex
QString recommendedMassTooltip(const QLocale &locale);

} // namespace trofic
