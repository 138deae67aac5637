#pragma once

#include "desktop/plausibility_hint.h"
#include "patients/windows/patient_ranges.h"

// What an adult intensive-care patient plausibly has: a value outside its row is marked
// beside its field, never refused.
namespace plausible_ranges
{

inline constexpr desktop::PlausibleRange age = patients::patient_ranges::age;
inline constexpr desktop::PlausibleRange bodyMass = patients::patient_ranges::bodyMass;
inline constexpr desktop::PlausibleRange height = patients::patient_ranges::height;
inline constexpr desktop::PlausibleRange heartRate = patients::patient_ranges::heartRate;
inline constexpr desktop::PlausibleRange systolicPressure = patients::patient_ranges::systolicPressure;
inline constexpr desktop::PlausibleRange diastolicPressure = patients::patient_ranges::diastolicPressure;

} // namespace plausible_ranges
