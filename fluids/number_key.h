#pragma once

#include <QChar>

#include <optional>

namespace fluids
{

// The key filter of every numeric text box: a comma, the low single quotation mark "‚" and
// the Cyrillic "ю"/"Ю" (the keys that sit where the full stop is on other layouts) become a
// full stop; digits, the full stop and Backspace are let through; anything else is dropped.
std::optional<QChar> FilterNumberKey(QChar typed);

} // namespace fluids
