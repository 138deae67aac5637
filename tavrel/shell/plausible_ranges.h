#pragma once

#include "desktop/plausibility_hint.h"
#include "patients/windows/patient_ranges.h"
#include "shell/numeric_rules.h"

#include <QWidget>

#include <initializer_list>

// What an adult intensive-care patient plausibly has. A field whose value lies outside its
// row shows a warning sign: a slip such as "700" for "70.0" then stands out before anyone
// acts on the figure. The sign blocks nothing and changes no figure.
namespace plausible_ranges
{

inline constexpr desktop::PlausibleRange age = patients::patient_ranges::age;
inline constexpr desktop::PlausibleRange bodyMass = patients::patient_ranges::bodyMass;
inline constexpr desktop::PlausibleRange height = patients::patient_ranges::height;
inline constexpr desktop::PlausibleRange bodyTemperature = patients::patient_ranges::bodyTemperature;
inline constexpr desktop::PlausibleRange plasmaSodium = patients::patient_ranges::plasmaSodium;
inline constexpr desktop::PlausibleRange haematocrit = patients::patient_ranges::haematocrit;
inline constexpr desktop::PlausibleRange haemoglobin = patients::patient_ranges::haemoglobin;
inline constexpr desktop::PlausibleRange heartRate = patients::patient_ranges::heartRate;
inline constexpr desktop::PlausibleRange systolicPressure = patients::patient_ranges::systolicPressure;
inline constexpr desktop::PlausibleRange diastolicPressure = patients::patient_ranges::diastolicPressure;
inline constexpr desktop::PlausibleRange breathingRate { "частота спонтанного дыхания", "в минуту", 6, 50 };
// Given, lost, drained or passed as urine over a day; a rate per hour is none of these.
inline constexpr desktop::PlausibleRange dailyFluidVolume { "суточный объем жидкости", "мл", 0, 10000 };

// A field read as the computation reads it, so the sign speaks of the value that enters the
// figures ("250,5" is 250 there). A text in which the reading finds no digit is no number
// and shows no sign, although the computation takes it as 0.
inline std::optional<double> hintReading(const QString &text)
{
    return numberInText(text);
}

struct HintedField {
    QWidget *field;
    const desktop::PlausibleRange &range;
};

// A window's table of its fields and their rows, called once its form is built.
inline void markImplausibleValues(std::initializer_list<HintedField> fields)
{
    for (const HintedField &hinted : fields)
        desktop::markImplausibleValues(hinted.field, hinted.range, hintReading);
}

} // namespace plausible_ranges
