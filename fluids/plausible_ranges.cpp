#include "fluids/plausible_ranges.h"

#include "fluids/number_text.h"

namespace PlausibleRanges
{

std::optional<double> plausibleNumber(const QString &text)
{
    if (!startsWithNumber(text))
        return std::nullopt;
    return ReadNumber(text);
}

} // namespace PlausibleRanges
