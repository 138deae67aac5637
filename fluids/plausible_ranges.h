#pragma once

#include "desktop/plausibility_hint.h"

#include <QString>

#include <optional>

// What an adult intensive-care patient plausibly has: a value outside its row is marked
// beside its field, never refused.
namespace PlausibleRanges
{

inline constexpr desktop::PlausibleRange bodyMass { "масса тела", "кг", 30, 250 };
inline constexpr desktop::PlausibleRange height { "рост", "см", 130, 230 };
inline constexpr desktop::PlausibleRange haematocrit { "гематокрит", "%", 15, 60 };
inline constexpr desktop::PlausibleRange haemoglobin { "гемоглобин", "г/л", 40, 200 };

// A field's number as the workbench reads it (ReadNumber); a text that does not start with
// a number, which the workbench takes as 0, is no number here.
std::optional<double> plausibleNumber(const QString &text);

} // namespace PlausibleRanges
