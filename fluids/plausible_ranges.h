#pragma once

#include "desktop/patient_ranges.h"
#include "desktop/plausibility_hint.h"

#include <QString>

#include <optional>

// What an adult intensive-care patient plausibly has: a value outside its row is marked
// beside its field, never refused.
namespace plausible_ranges
{

inline constexpr desktop::PlausibleRange bodyMass = desktop::patient_ranges::bodyMass;
inline constexpr desktop::PlausibleRange height = desktop::patient_ranges::height;
inline constexpr desktop::PlausibleRange haematocrit = desktop::patient_ranges::haematocrit;
inline constexpr desktop::PlausibleRange haemoglobin = desktop::patient_ranges::haemoglobin;

// A field's number as the workbench reads it (ReadNumber); a text that does not start with
// a number, which the workbench takes as 0, is no number here.
std::optional<double> plausibleNumber(const QString &text);

} // namespace plausible_ranges
