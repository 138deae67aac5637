// The assessment's whole-number and decimal readers against the standard library, and the
// texts their values are shown with.

#include "fuzz_checks.h"
#include "number_rules.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <system_error>

namespace
{

// The standard reader's view of a whole number: leading blanks skipped, "+" allowed.
std::optional<int> referenceWholeNumber(QByteArray bytes)
{
    // Blanks are stripped from the front only, so a text with a trailing blank still stops
    // from_chars early and counts as no whole number.
    while (bytes.startsWith(' '))
        bytes.remove(0, 1);
    // from_chars refuses a leading "+", so one is dropped first; "+-5" keeps its plus so that the
    // reference refuses it too instead of reading -5.
    if (bytes.startsWith('+') && !bytes.startsWith("+-"))
        bytes.remove(0, 1);
    int value = 0;
    const std::from_chars_result read = std::from_chars(bytes.cbegin(), bytes.cend(), value);
    // A value counts only when from_chars succeeds and uses every byte; "99999999999" fails with
    // result_out_of_range and gives no whole number.
    if (read.ec != std::errc() || read.ptr != bytes.cend())
        return std::nullopt;
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);

    const std::optional<int> whole = readWholeNumber(text);
    // The two optionals compare equal when both are empty or both hold the same value, so a text
    // accepted by only one reader fails the check.
    fuzz::require(whole == referenceWholeNumber(bytes), "readWholeNumber differs from std::from_chars", text);
    if (whole)
        fuzz::requireDisplayable(wholeNumberText(*whole), true, "wholeNumberText");

    static const QLocale russian(QLocale::Russian, QLocale::Russia);
    for (const QLocale &locale : { russian, QLocale::c() }) {
        const std::optional<double> decimal = readDecimalNumber(text, locale);
        if (!decimal)
            continue;
        fuzz::require(std::isfinite(*decimal), "readDecimalNumber gave no finite number", text);
        // The exact comparison runs only in the C locale on texts that plainDecimal accepts,
        // because only there do both readers share one syntax.
        if (locale == QLocale::c() && fuzz::plainDecimal(bytes)) {
            double reference = 0;
            const std::from_chars_result read = std::from_chars(bytes.cbegin(), bytes.cend(), reference);
            if (read.ec == std::errc() && read.ptr == bytes.cend())
                fuzz::require(*decimal == reference, "readDecimalNumber differs from std::from_chars", text);
        }
        // Only magnitudes below 1e15 are rounded and written as whole numbers.
        if (std::fabs(*decimal) < 1e15)
            fuzz::requireDisplayable(wholeNumberText(roundHalfEven(*decimal)), true, "wholeNumberText");
        // markText is exercised only for values from -1 to 1.
        if (std::fabs(*decimal) <= 1)
            fuzz::requireDisplayable(markText(*decimal, locale), true, "markText");
    }
    return 0;
}
