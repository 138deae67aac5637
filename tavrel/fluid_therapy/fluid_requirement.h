#pragma once

#include <QString>

class QLocale;

// Daily physiological fluid requirement per kilogram of body mass (ml/kg) by age, as the
// previous-day plan and the intra-operative infusion count it: 30 up to 60 years,
// 25 over 60 up to 70, 20 over 70.
double requirementPerKgByAge(float age);

// The bands of requirementPerKgByAge in words, for tooltips: "30 мл/кг при возрасте до 60
// лет включительно, 25 — до 70 включительно, 20 — старше".
QString requirementBandsTooltip(const QLocale &locale);
