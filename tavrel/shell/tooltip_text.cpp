/*
 * Formats numbers for tooltips in a given locale without group separators: doubles to the shortest
 * digits that give the value back, floats to seven significant digits, and fills a pattern's
 * placeholders in order.
 */
#include "shell/tooltip_text.h"

#include <QLocale>

QString tooltipNumber(const QLocale &locale, double value)
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value, 'g', QLocale::FloatingPointShortest);
}

QString tooltipNumber(const QLocale &locale, float value)
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    // Seven significant digits drop the noise of widening: 1.1f as a double is 1.10000002384…,
    // written as "1,1" in a Russian locale.
    return plain.toString(double(value), 'g', 7);
}

QString tooltipText(const QLocale &locale, const QString &pattern, std::initializer_list<double> numbers)
{
    QString text = pattern;
    for (double number : numbers)
        text = text.arg(tooltipNumber(locale, number));
    return text;
}
