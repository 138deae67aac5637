#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

struct ClockTexts {
    QString time; // regional time format with seconds, hours without a leading zero
    QString date; // regional short date format
};

ClockTexts clockTexts(const QDateTime &moment, const QLocale &locale);
