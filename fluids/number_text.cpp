#include "fluids/number_text.h"

#include "desktop/number_text_cleanup.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace fluids
{

namespace
{

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// White space of the C locale only.
bool isBlank(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// Where the number of a text would start: after its leading white space.
qsizetype numberStart(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    return start;
}

// The length of the longest prefix of `text` from `start` that forms a number as ReadNumber
// reads it, or 0 when none does.
qsizetype numberLength(const QString &text, qsizetype start)
{
    qsizetype i = start;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    bool point = false;
    while (i < text.size() && (isDigit(text[i]) || (text[i] == u'.' && !point))) {
        if (text[i] == u'.')
            point = true;
        else
            ++digits;
        ++i;
    }
    if (digits == 0)
        return 0;
    // An exponent counts only when at least one digit follows it.
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i - start;
}

// Decimal digits of |value| rounded to `decimals` places, halves away from zero, decided on
// the exact binary value: the expansion is written out in full, so no earlier rounding
// can move a value across a half.
struct RoundedDigits {
    std::string integer;
    std::string fraction;
    bool zero = true;
};

RoundedDigits roundedDigits(double value, int decimals)
{
    // A double has at most 1074 fractional and 309 integral decimal digits.
    std::array<char, 1500> buffer {};
    const auto written
        = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value), std::chars_format::fixed, 1100);
    const std::string exact(buffer.data(), written.ptr);
    const auto point = exact.find('.');

    std::string digits = exact.substr(0, point) + exact.substr(point + 1, decimals);
    if (exact[point + 1 + decimals] >= '5') {
        auto i = digits.size();
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }
    RoundedDigits result;
    result.integer = digits.substr(0, digits.size() - decimals);
    result.fraction = digits.substr(digits.size() - decimals);
    result.zero = digits.find_first_not_of('0') == std::string::npos;
    return result;
}

// The power of ten of the first significant digit of a non-zero number text as ReadNumber
// takes it ("0.05" is -2, "12e3" is 4); an exponent too long to hold saturates.
long long decimalOrder(const std::string &number)
{
    constexpr long long saturation = 1'000'000'000;
    const auto exponentAt = number.find_first_of("eE");
    const std::string mantissa = number.substr(0, exponentAt);
    const auto point = std::min(mantissa.find('.'), mantissa.size());
    const auto first = mantissa.find_first_of("123456789");
    if (first == std::string::npos)
        return 0;
    long long order
        = first < point ? static_cast<long long>(point - first) - 1 : -static_cast<long long>(first - point);
    if (exponentAt != std::string::npos) {
        std::size_t i = exponentAt + 1;
        const bool negativeExponent = number[i] == '-';
        if (number[i] == '+' || number[i] == '-')
            ++i;
        long long exponent = 0;
        for (; i < number.size(); ++i)
            exponent = std::min(saturation, exponent * 10 + (number[i] - '0'));
        order += negativeExponent ? -exponent : exponent;
    }
    return order;
}

int decimalsOf(NumberPattern pattern)
{
    switch (pattern) {
    case NumberPattern::WholeOrEmpty:
    case NumberPattern::Whole:
        return 0;
    case NumberPattern::OneDecimal:
        return 1;
    case NumberPattern::UpToTwoDecimals:
        return 2;
    }
    return 0;
}

} // namespace

bool startsWithNumber(const QString &pasted)
{
    const QString text = desktop::numberTextCleanedUp(pasted);
    return numberLength(text, numberStart(text)) > 0;
}

double ReadNumber(const QString &pasted)
{
    const QString text = desktop::numberTextCleanedUp(pasted);
    const qsizetype start = numberStart(text);
    const qsizetype length = numberLength(text, start);
    if (length == 0)
        return 0.0;

    std::string number = text.mid(start, length).toStdString();
    const bool negative = number.front() == '-';
    if (number.front() == '+' || number.front() == '-')
        number.erase(0, 1);
    if (number.front() == '.')
        number.insert(0, 1, '0');

    double value = 0.0;
    const auto parsed = std::from_chars(number.data(), number.data() + number.size(), value);
    if (parsed.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: the decimal order of magnitude, hundreds away
        // from 0 either way, tells the two apart.
        value = decimalOrder(number) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

QString FormatNumber(NumberPattern pattern, double value, const QLocale &locale)
{
    // The arithmetic reports non-finite results before they reach a label.
    if (!std::isfinite(value))
        return QString();

    const int decimals = decimalsOf(pattern);
    RoundedDigits digits = roundedDigits(value, decimals);
    if (pattern == NumberPattern::WholeOrEmpty && digits.zero)
        return QString();
    if (pattern == NumberPattern::UpToTwoDecimals && digits.fraction.back() == '0')
        digits.fraction.pop_back();

    QString text;
    if (value < 0 && !digits.zero)
        text += u'-';
    text += QString::fromStdString(digits.integer);
    if (!digits.fraction.empty())
        text += locale.decimalPoint() + QString::fromStdString(digits.fraction);
    return text;
}

double roundToHundredths(double value)
{
    if (!std::isfinite(value))
        return value;
    const RoundedDigits digits = roundedDigits(value, 2);
    const std::string decimal = digits.integer + '.' + digits.fraction;
    double rounded = 0.0;
    std::from_chars(decimal.data(), decimal.data() + decimal.size(), rounded);
    return value < 0 ? -rounded : rounded;
}

QString constantText(double value, const QLocale &locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    // Twelve digits: a table's fraction times 100 (0.55 × 100) shows as the per cent it stands for.
    return plain.toString(value, 'g', 12);
}

} // namespace fluids
