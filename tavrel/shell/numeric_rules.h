#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class QLocale;

// How every tavrel window reads a number from a text, holds it and writes it back.
// Plain functions of their arguments: no window, no global state.

// Reads the number at the start of a text. Blanks anywhere are ignored (no-break spaces
// count as blanks, invisible format characters are dropped and the minus sign U+2212 is a
// minus, see desktop::numberTextCleanedUp), the first full stop or comma is the decimal
// point and a second one ends the number, "E" or "D" start an exponent; a text without
// digits reads as 0.
// A number beyond the range of a double reads as an infinity (see calc.h).
double NumberFromText(const QString &text);

// The number NumberFromText reads, or empty when the reading finds no digit ("", "abc", "-",
// "кг70"): there the text holds no number, where NumberFromText gives 0.
std::optional<double> numberInText(const QString &text);

// Nearest single, ties to even. Values beyond single range become infinities.
float ToSingle(double value);

// SingleText first rounds to single. General notation with 7 (single) or 15 (double) significant digits, positional for
// decimal exponents -4..P-1, else "1,5E+12" style; the decimal separator is the locale's.
QString SingleText(double value, const QLocale &locale);
QString DoubleText(double value, const QLocale &locale);

// The longest texts that SingleText and DoubleText can write (a minus sign and every significant digit, with the most
// leading zeros or the longest exponent), for sizing a field before any result is shown in it.
QStringList widestSingleTexts(const QLocale &locale);
QStringList widestDoubleTexts(const QLocale &locale);

QString LongText(std::int32_t value);

// Nearest whole number, halves to even. Empty when the result does not fit 32 bits (or
// the value is not a number), so that no out-of-range conversion is ever made.
std::optional<std::int32_t> RoundToLong(double value);

// Exact comparison of a list's text with an item: case counts, nothing is trimmed.
bool TextEquals(const QString &a, const QString &b);
