#pragma once

#include "desktop/patient_ranges.h"
#include "desktop/plausibility_hint.h"

// What an adult intensive-care patient plausibly has: a value outside its row is marked
// beside its field, never refused.
namespace PlausibleRanges
{

inline constexpr desktop::PlausibleRange age = desktop::PatientRanges::age;
inline constexpr desktop::PlausibleRange bodyMass = desktop::PatientRanges::bodyMass;
inline constexpr desktop::PlausibleRange height = desktop::PatientRanges::height;
inline constexpr desktop::PlausibleRange heartRate = desktop::PatientRanges::heartRate;
inline constexpr desktop::PlausibleRange systolicPressure = desktop::PatientRanges::systolicPressure;
inline constexpr desktop::PlausibleRange diastolicPressure = desktop::PatientRanges::diastolicPressure;

} // namespace PlausibleRanges
