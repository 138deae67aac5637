// The workbench's reading rule and key filter, and the display patterns of what they read.

#include "fluids/number_key.h"
#include "fluids/number_text.h"
#include "fuzz_checks.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <system_error>

namespace
{

// Beyond this magnitude a figure is a floating-point overflow and never written.
constexpr double largestShown = 1e15;

// The negated comparison also returns early for infinities and NaN, so every pattern sees only
// finite values below 1e15 in magnitude.
void checkPatterns(double value)
{
    if (!(std::fabs(value) < largestShown))
        return;
    static const QLocale russian(QLocale::Russian, QLocale::Russia);
    for (const fluids::NumberPattern pattern : { fluids::NumberPattern::WholeOrEmpty, fluids::NumberPattern::Whole,
             fluids::NumberPattern::OneDecimal, fluids::NumberPattern::UpToTwoDecimals }) {
        // WholeOrEmpty is the one pattern allowed to write an empty text; every other pattern must
        // write a figure.
        fuzz::requireDisplayable(fluids::FormatNumber(pattern, value, russian),
            pattern != fluids::NumberPattern::WholeOrEmpty, "FormatNumber");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);

    // Pasted: read as it stands.
    const double pasted = fluids::ReadNumber(text);
    // Whatever is pasted, ReadNumber must give a number; an infinity passes this check and is then
    // skipped by checkPatterns.
    fuzz::require(!std::isnan(pasted), "ReadNumber gave not a number", text);
    // The standard reader is compared only on texts that plainDecimal accepts and that from_chars
    // reads to the last byte.
    if (fuzz::plainDecimal(bytes)) {
        double reference = 0;
        const std::from_chars_result read = std::from_chars(bytes.cbegin(), bytes.cend(), reference);
        if (read.ec == std::errc() && read.ptr == bytes.cend())
            fuzz::require(pasted == reference, "ReadNumber differs from std::from_chars", text);
    }
    checkPatterns(pasted);

    // Typed: every key through the filter first.
    QString typed;
    // The keys go through the filter in order, one by one, as a person types them.
    for (const QChar key : text) {
        const std::optional<QChar> kept = fluids::FilterNumberKey(key);
        if (!kept)
            continue;
        const bool allowed = (*kept >= u'0' && *kept <= u'9') || *kept == u'.' || *kept == u'\b';
        fuzz::require(allowed, "FilterNumberKey let through", QString(*kept));
        // Backspace removes the last kept character; on an empty text chop(1) does nothing.
        if (*kept == u'\b')
            typed.chop(1);
        else
            typed += *kept;
    }
    const double typedValue = fluids::ReadNumber(typed);
    // With only digits, points and deletions kept, the typed text holds no minus sign, so its
    // value must be zero or more.
    fuzz::require(!std::isnan(typedValue) && typedValue >= 0, "typed text read as", typed);
    checkPatterns(typedValue);
    return 0;
}
