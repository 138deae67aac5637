#pragma once

#include <QString>

class QLocale;

namespace fluids
{

// How every handler of the workbench reads a number from a text box and writes one into a label.

// The number at the start of the text in the C locale, once no-break spaces are made
// blanks, invisible format characters dropped and the minus sign U+2212 made a minus
// (desktop::numberTextCleanedUp): leading white space, an optional
// sign, digits with at most one full stop, an optional exponent. Reading stops at the first
// character that does not fit ("12.5.3" reads 12.5); a text that does not start with a
// number reads as 0. A magnitude beyond the range of a double reads as an infinity, which
// the arithmetic then reports as an overflow; one below it reads as 0.
double ReadNumber(const QString &text);

// Whether ReadNumber finds a number at the start of the text rather than reading it as 0
// for want of one: "  -.5 kg" does, "abc", "." and "" do not.
bool startsWithNumber(const QString &text);

// The display patterns of FormatNumber.
enum class NumberPattern {
    WholeOrEmpty, // "#" and "##": a whole number; one that rounds to zero gives an empty text
    Whole, // "#0": a whole number, zero gives "0"
    OneDecimal, // "#0.0": always one decimal
    UpToTwoDecimals, // "#0.0#": two decimals, the second shown only when it is not zero
};

// Rounds the exact binary value to the pattern's decimals, halves away from zero, with the
// locale's decimal separator and no thousands separator. A value that rounds to zero is
// written without a sign.
QString FormatNumber(NumberPattern pattern, double value, const QLocale &locale);

// A constant as a tooltip quotes it: up to twelve significant digits, with the locale's
// decimal separator and no thousands separator.
QString constantText(double value, const QLocale &locale);

// The value rounded to two decimals (halves away from zero), as the nearest double.
double roundToHundredths(double value);

} // namespace fluids
