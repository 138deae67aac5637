#pragma once

#include "desktop/plausibility_hint.h"
#include "patients/windows/patient_ranges.h"

#include <QString>

#include <optional>

// What an adult intensive-care patient plausibly has: a value outside its row is marked
// beside its field, never refused.
namespace plausible_ranges
{

inline constexpr desktop::PlausibleRange bodyMass = patients::patient_ranges::bodyMass;
inline constexpr desktop::PlausibleRange height = patients::patient_ranges::height;
inline constexpr desktop::PlausibleRange haematocrit = patients::patient_ranges::haematocrit;
inline constexpr desktop::PlausibleRange haemoglobin = patients::patient_ranges::haemoglobin;

// A field's number as the workbench reads it (ReadNumber); a text that does not start with
// a number, which the workbench takes as 0, is no number here.
std::optional<double> plausibleNumber(const QString &text);

} // namespace plausible_ranges
