#pragma once

#include <QColor>
#include <QLinearGradient>

// The lime-green bars of the membership charts are shaded like cylinders lit from the
// left: dark at both edges, brightest a third of the way across.
inline constexpr QColor barColour(0, 255, 0);

QLinearGradient cylinderShading(double left, double right);
