/*
 * Reads numbers typed by the user and formats numbers for display. Three small helpers each take
 * an index and move it past blanks, one sign, or ASCII digits. The readers chain these helpers and
 * pass text to Qt's conversion only when the scan reaches the end of the text. readDecimalNumber
 * rebuilds the number in C-locale spelling so that the conversion does not depend on the locale.
 * The formatters round half to even and never show a negative zero.
 */
#include "number_rules.h"

#include <QLocale>

#include <cmath>

namespace
{

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

qsizetype skipBlanks(const QString &text, qsizetype at)
{
    while (at < text.size() && text[at] == QLatin1Char(' '))
        ++at;
    return at;
}

qsizetype skipSign(const QString &text, qsizetype at)
{
    if (at < text.size() && (text[at] == QLatin1Char('+') || text[at] == QLatin1Char('-')))
        ++at;
    return at;
}

qsizetype skipDigits(const QString &text, qsizetype at)
{
    while (at < text.size() && isAsciiDigit(text[at]))
        ++at;
    return at;
}

} // namespace

std::optional<int> readWholeNumber(const QString &text)
{
    // Fails when no digit follows the optional sign or when anything trails the digits, trailing
    // blanks included: " -12" passes, "12 " and "+" do not.
    const qsizetype start = skipBlanks(text, 0);
    const qsizetype digits = skipSign(text, start);
    const qsizetype end = skipDigits(text, digits);
    if (end == digits || end != text.size())
        return std::nullopt;

    bool ok = false;
    // Leading blanks are dropped here; toInt clears ok when the value is beyond the int range, as
    // with "99999999999".
    const int value = text.mid(start).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<double> readDecimalNumber(const QString &text, const QLocale &locale)
{
    const QString separator = locale.decimalPoint();
    QString plain; // the same number spelled for the C locale
    qsizetype at = skipBlanks(text, 0);

    qsizetype next = skipSign(text, at);
    plain += text.mid(at, next - at);
    at = next;

    next = skipDigits(text, at);
    // Digits before and after the separator are counted together, so ".5" and "5." are read but a
    // lone separator is not.
    qsizetype digitCount = next - at;
    plain += text.mid(at, next - at);
    at = next;

    // The separator is compared as a whole string, and an empty separator means no fraction part
    // is looked for.
    if (!separator.isEmpty() && text.mid(at, separator.size()) == separator) {
        at += separator.size();
        next = skipDigits(text, at);
        digitCount += next - at;
        // The locale's separator becomes '.': under a comma locale, "3,25" is rebuilt as "3.25".
        plain += QLatin1Char('.') + text.mid(at, next - at);
        at = next;
    }
    if (digitCount == 0)
        return std::nullopt;

    // An exponent needs at least one digit after its optional sign, so "1e" and "1e+" are
    // unreadable.
    if (at < text.size() && (text[at] == QLatin1Char('e') || text[at] == QLatin1Char('E'))) {
        const qsizetype exponentSign = at + 1;
        const qsizetype exponentDigits = skipSign(text, exponentSign);
        next = skipDigits(text, exponentDigits);
        if (next == exponentDigits)
            return std::nullopt;
        // Copying starts at exponentSign, not exponentDigits, so the exponent's sign is kept.
        plain += QLatin1Char('e') + text.mid(exponentSign, next - exponentSign);
        at = next;
    }
    if (at != text.size())
        return std::nullopt;

    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    // An overflow such as "1e999" is turned away here, whether it arrives as a failure or as an
    // infinity.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double roundHalfEven(double value)
{
    const double nearest = std::round(value); // halves away from zero
    // Exact halves take twice the rounded half: 70.5 gives 2·round(35.25) = 70, 71.5 gives
    // 2·round(35.75) = 72, and -2.5 gives -2.
    if (std::fabs(value - std::trunc(value)) == 0.5)
        return 2.0 * std::round(value / 2.0);
    return nearest;
}

QString wholeNumberText(double wholeValue)
{
    // -0.0 compares equal to 0, and assigning 0 replaces it with a positive zero.
    if (wholeValue == 0)
        wholeValue = 0; // drops the sign of a negative zero
    return QString::number(wholeValue, 'f', 0);
}

QString markText(double value, const QLocale &locale)
{
    // Always three decimals at first: 0.4 gives "0.400" and is trimmed to "0.4"; 1.0 gives "1.000"
    // and becomes "1".
    QString text = locale.toString(value, 'f', 3);
    const QString separator = locale.decimalPoint();
    const qsizetype point = text.lastIndexOf(separator);
    if (point >= 0) {
        qsizetype end = text.size();
        while (end > point + separator.size() && text[end - 1] == locale.zeroDigit().at(0))
            --end;
        // When every decimal was a zero, the separator goes as well.
        if (end == point + separator.size())
            end = point;
        text.truncate(end);
    }
    // A small negative such as -0.0001 prints as "-0.000", trims to "-0", and is shown as plain
    // zero.
    if (text == locale.negativeSign() + locale.zeroDigit())
        return locale.zeroDigit();
    return text;
}

QString constantText(double value, const QLocale &locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value, 'g', 12);
}
