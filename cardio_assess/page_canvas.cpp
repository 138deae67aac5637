#include "page_canvas.h"

#include <QPaintDevice>
#include <QPainter>

PageCanvas::PageCanvas(QPainter &painter)
    : m_painter(painter)
    , m_dotsPerMm(painter.device()->logicalDpiX() / 25.4)
{
}

QRectF PageCanvas::rect(double left, double top, double width, double height) const
{
    return QRectF(dots(left), dots(top), dots(width), dots(height));
}

QRectF PageCanvas::rect(const QRectF &millimetres) const
{
    return rect(millimetres.left(), millimetres.top(), millimetres.width(), millimetres.height());
}

QPointF PageCanvas::point(double x, double y) const
{
    return QPointF(dots(x), dots(y));
}

void PageCanvas::setFont(double pointSize, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    m_painter.setFont(font);
}

void PageCanvas::text(const QRectF &millimetres, int flags, const QString &text)
{
    m_painter.drawText(rect(millimetres), flags, text);
}

void PageCanvas::line(double x1, double y1, double x2, double y2, double widthMm)
{
    m_painter.setPen(QPen(Qt::black, dots(widthMm)));
    m_painter.drawLine(point(x1, y1), point(x2, y2));
}

void PageCanvas::frame(const QRectF &millimetres, double widthMm)
{
    m_painter.setPen(QPen(Qt::black, dots(widthMm)));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(rect(millimetres));
}
