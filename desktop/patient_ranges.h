#pragma once

#include "desktop/patients/patient_record.h"
#include "desktop/plausibility_hint.h"

// What an adult intensive-care patient plausibly has, for every quantity a patient carries. The
// programs' tables take their rows for these quantities from here, so that the patient window
// and every program's windows mark the same values.
namespace desktop::patient_ranges
{

inline constexpr PlausibleRange age { "возраст", "лет", 14, 110 };
inline constexpr PlausibleRange bodyMass { "масса тела", "кг", 30, 250 };
inline constexpr PlausibleRange height { "рост", "см", 130, 230 };
inline constexpr PlausibleRange bodyTemperature { "температура тела", "°C", 32, 42 };
inline constexpr PlausibleRange haemoglobin { "гемоглобин", "г/л", 40, 200 };
inline constexpr PlausibleRange haematocrit { "гематокрит", "%", 15, 60 };
inline constexpr PlausibleRange plasmaSodium { "натрий плазмы", "ммоль/л", 110, 170 };
inline constexpr PlausibleRange heartRate { "частота сердечных сокращений", "в минуту", 30, 220 };
inline constexpr PlausibleRange systolicPressure { "систолическое давление", "мм рт. ст.", 50, 260 };
inline constexpr PlausibleRange diastolicPressure { "диастолическое давление", "мм рт. ст.", 20, 150 };

// The row of a quantity the store keeps with its time.
constexpr const PlausibleRange &of(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Mass:
        return bodyMass;
    case Quantity::Temperature:
        return bodyTemperature;
    case Quantity::Haemoglobin:
        return haemoglobin;
    case Quantity::Haematocrit:
        return haematocrit;
    case Quantity::Sodium:
        return plasmaSodium;
    case Quantity::HeartRate:
        return heartRate;
    case Quantity::Systolic:
        return systolicPressure;
    case Quantity::Diastolic:
        break;
    }
    return diastolicPressure;
}

} // namespace desktop::patient_ranges
