/*
 * Reads a field for the plausibility sign: a text with no number at its start gives no value
 * instead of 0.
 */
#include "fluids/plausible_ranges.h"

#include "fluids/number_text.h"

namespace plausible_ranges
{

std::optional<double> plausibleNumber(const QString &text)
{
    if (!fluids::startsWithNumber(text))
        return std::nullopt;
    return fluids::ReadNumber(text);
}

} // namespace plausible_ranges
