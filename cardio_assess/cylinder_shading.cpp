#include "cylinder_shading.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <cmath>

QLinearGradient cylinderShading(double left, double right, const QColor &colour)
{
    QLinearGradient gradient(left, 0, right, 0);
    gradient.setColorAt(0.0, colour.darker(220));
    gradient.setColorAt(0.35, colour.lighter(140));
    gradient.setColorAt(1.0, colour.darker(260));
    return gradient;
}

namespace
{

QPainterPath crossSection(const QPointF &centre, double across, const QPointF &deep)
{
    QPainterPath unitCircle;
    unitCircle.addEllipse(QRectF(-0.5, -0.5, 1, 1));
    return QTransform(across, 0, deep.x(), deep.y(), centre.x(), centre.y()).map(unitCircle);
}

} // namespace

void paintCylinder(QPainter &painter, const QPointF &baseCentre, const QPointF &topCentre, double across,
    const QPointF &deep, const QPen &capPen, const QColor &colour)
{
    // The outline of a sheared ellipse is widest at half the diagonal of its sides, and
    // there its edge runs upright: the sides of the body meet both ends there.
    const double halfWidth = std::hypot(across, deep.x()) / 2;
    const double left = topCentre.x() - halfWidth;
    const double right = topCentre.x() + halfWidth;

    QPainterPath body;
    body.addRect(QRectF(QPointF(left, topCentre.y()), QPointF(right, baseCentre.y())));
    body = body.united(crossSection(baseCentre, across, deep));

    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(cylinderShading(left, right, colour));
    painter.drawPath(body);
    painter.setPen(capPen);
    painter.setBrush(colour.lighter(120));
    painter.drawPath(crossSection(topCentre, across, deep));
    painter.restore();
}
