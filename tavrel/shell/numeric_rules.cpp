#include "shell/numeric_rules.h"

#include "desktop/number_text_cleanup.h"

#include <QLocale>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace
{

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// strtod honours LC_NUMERIC, which the application sets from the user's settings;
// the text we hand it always uses the full stop.
double parseCLocale(const QByteArray &number)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(number.constData(), nullptr, cLocale);
}

struct DecimalDigits {
    QByteArray digits; // significant digits, first one non-zero
    int exponent = 0; // power of ten of the first digit
};

// The exact decimal expansion of a finite, non-zero double, then rounded to `precision`
// significant digits, halves away from zero.
DecimalDigits roundedDigits(double magnitude, int precision)
{
    // A double has at most 767 significant decimal digits, so this expansion is exact.
    char buffer[1200];
    std::snprintf(buffer, sizeof buffer, "%.1100e", magnitude);
    const QByteArray text(buffer);
    const qsizetype e = text.indexOf('e');
    QByteArray all = text.left(1) + text.mid(2, e - 2);
    DecimalDigits result;
    result.exponent = std::atoi(text.constData() + e + 1);

    QByteArray kept = all.left(precision);
    if (all.at(precision) >= '5') {
        int i = precision - 1;
        while (i >= 0 && kept[i] == '9') {
            kept[i] = '0';
            --i;
        }
        if (i < 0) {
            kept.prepend('1');
            kept.chop(1);
            ++result.exponent;
        } else {
            kept[i] = char(kept[i] + 1);
        }
    }
    while (kept.size() > 1 && kept.endsWith('0'))
        kept.chop(1);
    result.digits = kept;
    return result;
}

QString generalText(double value, int precision, const QLocale &locale)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0)
        return QStringLiteral("0");

    const DecimalDigits d = roundedDigits(std::fabs(value), precision);
    const QString separator = locale.decimalPoint();
    const QString digits = QString::fromLatin1(d.digits);
    QString text = value < 0 ? QStringLiteral("-") : QString();

    if (d.exponent >= -4 && d.exponent < precision) {
        if (d.exponent < 0) {
            text += QStringLiteral("0") + separator + QString(-d.exponent - 1, u'0') + digits;
        } else {
            const int integerDigits = d.exponent + 1;
            const QString padded = digits.leftJustified(integerDigits, u'0');
            text += padded.left(integerDigits);
            if (padded.size() > integerDigits)
                text += separator + padded.mid(integerDigits);
        }
        return text;
    }

    text += digits.left(1);
    if (digits.size() > 1)
        text += separator + digits.mid(1);
    text += d.exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
    text += QString::number(std::abs(d.exponent)).rightJustified(2, u'0');
    return text;
}

} // namespace

std::optional<double> numberInText(const QString &text)
{
    QString compact;
    compact.reserve(text.size());
    for (QChar c : desktop::numberTextCleanedUp(text)) {
        if (!isBlank(c))
            compact += c;
    }

    QByteArray number;
    qsizetype i = 0;
    const qsizetype n = compact.size();
    if (i < n && (compact[i] == u'+' || compact[i] == u'-'))
        number += char(compact[i++].unicode());

    bool anyDigit = false;
    bool pointSeen = false;
    for (; i < n; ++i) {
        const QChar c = compact[i];
        if (isDigit(c)) {
            anyDigit = true;
            number += char(c.unicode());
        } else if ((c == u'.' || c == u',') && !pointSeen) {
            // Either separator: a figure shown under Russian settings ("12,5") reads back unchanged.
            pointSeen = true;
            number += '.';
        } else {
            break;
        }
    }
    if (!anyDigit)
        return std::nullopt;

    // The exponent counts only when at least one digit follows its letter and sign.
    if (i < n && (compact[i] == u'e' || compact[i] == u'E' || compact[i] == u'd' || compact[i] == u'D')) {
        qsizetype j = i + 1;
        QByteArray exponent = "e";
        if (j < n && (compact[j] == u'+' || compact[j] == u'-'))
            exponent += char(compact[j++].unicode());
        const qsizetype firstDigit = j;
        while (j < n && isDigit(compact[j]))
            exponent += char(compact[j++].unicode());
        if (j > firstDigit)
            number += exponent;
    }
    return parseCLocale(number);
}

double NumberFromText(const QString &text)
{
    return numberInText(text).value_or(0.0);
}

float ToSingle(double value)
{
    // Converting a double outside the float range is undefined in C++; IEEE rounding
    // sends everything from FLT_MAX plus half an ulp upwards to infinity.
    const double overflowThreshold = double(FLT_MAX) + std::ldexp(1.0, 103);
    if (value >= overflowThreshold)
        return HUGE_VALF;
    if (value <= -overflowThreshold)
        return -HUGE_VALF;
    return static_cast<float>(value);
}

QString SingleText(double value, const QLocale &locale)
{
    return generalText(ToSingle(value), 7, locale);
}

QString DoubleText(double value, const QLocale &locale)
{
    return generalText(value, 15, locale);
}

// Eights: where digits differ in width, no digit is wider.
QStringList widestSingleTexts(const QLocale &locale)
{
    return { SingleText(-0.0008888888, locale), SingleText(-8.888888e37, locale) };
}

QStringList widestDoubleTexts(const QLocale &locale)
{
    return { DoubleText(-0.000888888888888888, locale), DoubleText(-8.88888888888888e-100, locale) };
}

QString LongText(std::int32_t value)
{
    return QString::number(value);
}

std::optional<std::int32_t> RoundToLong(double value)
{
    const double rounded = std::nearbyint(value); // the default mode sends halves to even
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0))
        return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

bool TextEquals(const QString &a, const QString &b)
{
    return a == b;
}
