#include "fluids/plausible_ranges.h"

#include "fluids/number_text.h"

namespace PlausibleRanges
{
namespace
{

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Blanks, then perhaps a sign, then a digit or a point before a digit.
bool startsWithNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r')))
        ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    if (i < text.size() && text[i] == u'.')
        ++i;
    return i < text.size() && isAsciiDigit(text[i]);
}

} // namespace

std::optional<double> plausibleNumber(const QString &text)
{
    if (!startsWithNumber(text))
        return std::nullopt;
    return ReadNumber(text);
}

} // namespace PlausibleRanges
