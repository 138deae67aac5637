#pragma once

#include <QString>

#include <array>

class QLocale;

// The adaptation classes are numbered from 1; on the charts their axis reaches half a class
// beyond the first and the last.
constexpr int adaptationClassCount = 4;
constexpr double classAxisFrom = 0.5;
constexpr double classAxisTo = adaptationClassCount + 0.5;

// Degrees of membership (0 to 1) in the four adaptation classes, classes 1 to 4 in order.
using Memberships = std::array<double, adaptationClassCount>;

// The memberships that belong to an adaptation index. Neighbouring classes overlap on
// smooth transitions, within which their memberships add up to 1.
Memberships classMembership(double adaptationIndex);

// Where the classes cross, from the same table, for a tooltip: "1→2 у 2,52 (от 2,48 до
// 2,56), ...".
QString classTransitionsTooltip(const QLocale &locale);
