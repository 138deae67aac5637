#pragma once

#include "desktop/patient_ranges.h"
#include "desktop/plausibility_hint.h"

// What an adult intensive-care patient plausibly has: a value outside its row is marked
// beside its field, never refused.
namespace plausible_ranges
{

inline constexpr desktop::PlausibleRange age = desktop::patient_ranges::age;
inline constexpr desktop::PlausibleRange bodyMass = desktop::patient_ranges::bodyMass;
inline constexpr desktop::PlausibleRange height = desktop::patient_ranges::height;
inline constexpr desktop::PlausibleRange heartRate = desktop::patient_ranges::heartRate;
inline constexpr desktop::PlausibleRange systolicPressure = desktop::patient_ranges::systolicPressure;
inline constexpr desktop::PlausibleRange diastolicPressure = desktop::patient_ranges::diastolicPressure;

} // namespace plausible_ranges
