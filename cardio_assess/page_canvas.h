#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>

class QPainter;
class QString;

// Drawing in millimetres on any paint device, whatever its resolution. Fonts keep their
// point sizes, which the device already maps to its resolution.
class PageCanvas
{
public:
    explicit PageCanvas(QPainter &painter);

    QPainter &painter() const { return m_painter; }
    QRectF rect(double left, double top, double width, double height) const;
    QRectF rect(const QRectF &millimetres) const;
    QPointF point(double x, double y) const;
    double dots(double millimetres) const { return millimetres * m_dotsPerMm; }

    void setFont(double pointSize, bool bold = false);
    // Draws the text inside its box and never beyond: a text that does not fit is wrapped
    // over the lines the box holds (with Qt::TextWordWrap) and cut with an ellipsis. A text
    // that fits is drawn as given.
    void text(const QRectF &millimetres, int flags, const QString &text);
    void line(double x1, double y1, double x2, double y2, double widthMm = 0.2);
    void frame(const QRectF &millimetres, double widthMm = 0.2);

private:
    QString fitted(const QRectF &box, int flags, const QString &text) const;

    QPainter &m_painter;
    double m_dotsPerMm;
};
