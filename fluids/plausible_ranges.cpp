#include "fluids/plausible_ranges.h"

#include "fluids/number_text.h"

#include <QRegularExpression>

namespace PlausibleRanges
{

std::optional<double> plausibleNumber(const QString &text)
{
    static const QRegularExpression startsWithNumber(QStringLiteral(R"(^\s*[+-]?(\d|\.\d))"));
    if (!startsWithNumber.match(text).hasMatch())
        return std::nullopt;
    return ReadNumber(text);
}

} // namespace PlausibleRanges
