#pragma once

#include "desktop/plausibility_hint.h"

// What an adult intensive-care patient plausibly has: a value outside its row is marked
// beside its field, never refused.
namespace PlausibleRanges
{

inline constexpr desktop::PlausibleRange age { "возраст", "лет", 14, 110 };
inline constexpr desktop::PlausibleRange bodyMass { "масса тела", "кг", 30, 250 };
inline constexpr desktop::PlausibleRange height { "рост", "см", 130, 230 };
inline constexpr desktop::PlausibleRange heartRate { "частота сердечных сокращений", "в минуту", 30, 220 };
inline constexpr desktop::PlausibleRange systolicPressure { "систолическое давление", "мм рт. ст.", 50, 260 };
inline constexpr desktop::PlausibleRange diastolicPressure { "диастолическое давление", "мм рт. ст.", 20, 150 };

} // namespace PlausibleRanges
