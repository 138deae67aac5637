#pragma once

#include <QString>

#include <initializer_list>

class QLocale;

// A number in a figure's tooltip, as the user reads numbers: the locale's decimal
// separator, no group separator, the shortest digits that give the value back.
QString tooltipNumber(const QLocale &locale, double value);
// A factor held in single precision, by the digits it was written with (1.1f as "1,1").
QString tooltipNumber(const QLocale &locale, float value);

// `pattern` with %1, %2, ... filled by `numbers` in order, each written by tooltipNumber:
// the constants a tooltip quotes are the ones the computation beside it uses.
QString tooltipText(const QLocale &locale, const QString &pattern, std::initializer_list<double> numbers);
