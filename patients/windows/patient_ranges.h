#pragma once

#include "desktop/plausibility_hint.h"
#include "patients/patient_record.h"

// What an adult intensive-care patient plausibly has, for every quantity a patient carries. The
// programs' tables take their rows for these quantities from here, so that the patient window
// and every program's windows mark the same values.
namespace patients::patient_ranges
{

inline constexpr desktop::PlausibleRange age { "возраст", "лет", 14, 110 };
inline constexpr desktop::PlausibleRange bodyMass { "масса тела", "кг", 30, 250 };
inline constexpr desktop::PlausibleRange height { "рост", "см", 130, 230 };
inline constexpr desktop::PlausibleRange bodyTemperature { "температура тела", "°C", 32, 42 };
inline constexpr desktop::PlausibleRange haemoglobin { "гемоглобин", "г/л", 40, 200 };
inline constexpr desktop::PlausibleRange haematocrit { "гематокрит", "%", 15, 60 };
inline constexpr desktop::PlausibleRange plasmaSodium { "натрий плазмы", "ммоль/л", 110, 170 };
inline constexpr desktop::PlausibleRange heartRate { "частота сердечных сокращений", "в минуту", 30, 220 };
inline constexpr desktop::PlausibleRange systolicPressure { "систолическое давление", "мм рт. ст.", 50, 260 };
inline constexpr desktop::PlausibleRange diastolicPressure { "диастолическое давление", "мм рт. ст.", 20, 150 };

// The row of a quantity the store keeps with its time.
constexpr const desktop::PlausibleRange &of(Quantity quantity)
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

} // namespace patients::patient_ranges
