// tavrel's reading rule against the standard library's reading of the same number, and the
// texts its results are shown with.

#include "fuzz_checks.h"
#include "shell/numeric_rules.h"

#include <QLocale>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <system_error>

namespace
{

// Infinities and NaN are skipped; DoubleText is checked for every finite value, SingleText only
// within float range, and LongText only when RoundToLong gives a value.
void checkShown(double value, const QLocale &locale)
{
    if (!std::isfinite(value))
        return;
    fuzz::requireDisplayable(DoubleText(value, locale), true, "DoubleText");
    // FLT_MAX bounds the values a float can hold.
    if (std::fabs(value) <= FLT_MAX)
        fuzz::requireDisplayable(SingleText(value, locale), true, "SingleText");
    if (const std::optional<std::int32_t> whole = RoundToLong(value))
        fuzz::requireDisplayable(LongText(*whole), true, "LongText");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);
    const double value = NumberFromText(text);
    // NumberFromText must give a number for any text, never NaN.
    fuzz::require(!std::isnan(value), "NumberFromText gave not a number", text);

    if (fuzz::plainDecimal(bytes)) {
        double reference = 0;
        const std::from_chars_result read = std::from_chars(bytes.cbegin(), bytes.cend(), reference);
        if (read.ec == std::errc() && read.ptr == bytes.cend())
            fuzz::require(value == reference, "NumberFromText differs from std::from_chars", text);
    }

    static const QLocale russian(QLocale::Russian, QLocale::Russia);
    // Both locales are tried, because they write the decimal separator differently.
    checkShown(value, russian);
    checkShown(value, QLocale::c());
    return 0;
}
