#pragma once

#include <QString>

#include <cstdint>

class QLocale;

namespace fluids
{

// The blood loss, as a fraction of the blood volume, that a shock index stands for
// (0 below 0.78, up to 0.55 from 2.0).
double lossFractionForShockIndex(double shockIndex);

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const Rgb &, const Rgb &) = default;
};

// A class of blood loss as the side panel shows it.
struct LossClass {
    std::int32_t number = 0; // 0 (none) to 4 (massive)
    QString text; // lines broken by a line feed
    Rgb colour;
};

LossClass lossClassForFraction(double lossFraction);

// The two tables in words, from the tables themselves, for tooltips: the loss in per cent
// of the blood volume from each shock index ("10 от 0,78, 15 от 0,85, ..."), and the class
// from each loss ("нет при 0, класс I (малая) — больше 0, класс II (средняя) — от 15 %, ...").
QString lossPercentTableTooltip(const QLocale &locale);
QString lossClassTableTooltip(const QLocale &locale);

} // namespace fluids
