#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QPointF>

class QPainter;
class QPen;

// The lime-green bars of the membership charts are shaded like cylinders lit from the
// left: dark at both edges, brightest a third of the way across.
inline constexpr QColor barColour(0, 255, 0);
// Bars of results whose inputs changed since: grey, shaded the same way.
inline constexpr QColor staleBarColour(176, 176, 176);

QLinearGradient cylinderShading(double left, double right, const QColor &colour = barColour);

// An upright lime-green cylinder in oblique projection, from the centre of its base up to
// the centre of its top. Each cross-section is the ellipse inscribed in the parallelogram
// spanned by `across` (horizontal) and `deep` (the receding direction), both through the
// whole diameter. The top is closed by a lighter cap outlined with `capPen`.
void paintCylinder(QPainter &painter, const QPointF &baseCentre, const QPointF &topCentre, double across,
    const QPointF &deep, const QPen &capPen, const QColor &colour = barColour);
