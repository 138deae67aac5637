#pragma once

#include <QString>

#include <optional>

class QLocale;

// How the assessment reads the numbers typed into its window and writes its results.

// Decimal digits with an optional sign, after optional leading blanks; anything else,
// an empty text or a value beyond 32 bits is unreadable.
std::optional<int> readWholeNumber(const QString &text);

// A decimal number written with the locale's decimal separator and an optional exponent,
// after optional leading blanks. No group separators, no infinities.
std::optional<double> readDecimalNumber(const QString &text, const QLocale &locale);

// Nearest whole number, halves going to the even neighbour (70.5 -> 70, 71.5 -> 72).
double roundHalfEven(double value);

// A whole value in plain decimal digits ("-14"); never "-0".
QString wholeNumberText(double wholeValue);

// A value by the pattern "#,##0.###": up to three decimals, trailing zeros dropped,
// separators of the locale.
QString markText(double value, const QLocale &locale);

// A constant as a tooltip quotes it: up to twelve significant digits (a share times 100
// shows as its per cent), the locale's decimal separator, no thousands separator.
QString constantText(double value, const QLocale &locale);
