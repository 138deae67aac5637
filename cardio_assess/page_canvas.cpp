#include "page_canvas.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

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
    const QRectF box = rect(millimetres);
    const QString shown = fitted(box, flags, text);
    if (shown == text)
        m_painter.drawText(box, flags, text);
    else
        m_painter.drawText(box, flags & ~Qt::TextWordWrap, shown);
}

// The texts come from the user's fields and may be of any length; a painter draws past
// its box, over its neighbours and off the paper. Returns the lines to draw, broken by
// line feeds.
QString PageCanvas::fitted(const QRectF &box, int flags, const QString &text) const
{
    const QFontMetricsF metrics(m_painter.font(), m_painter.device());
    const QSizeF needed = metrics.boundingRect(box, flags, text).size();
    // A hair of tolerance: the metrics' rounding must not cut a text that fits.
    const double slack = dots(0.05);
    if (needed.width() <= box.width() + slack && needed.height() <= box.height() + slack)
        return text;

    const int room
        = std::max(1, 1 + int(std::floor((box.height() + slack - metrics.height()) / metrics.lineSpacing())));
    const bool wrap = flags & Qt::TextWordWrap;

    // Each line as the text from its start to the end of its paragraph, so that the last
    // line kept can be cut with the rest of the paragraph behind it.
    QStringList lines;
    QStringList tails;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        if (!wrap) {
            lines.append(paragraph);
            tails.append(paragraph);
            continue;
        }
        QTextLayout layout(paragraph, m_painter.font(), m_painter.device());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(box.width());
            lines.append(paragraph.mid(line.textStart(), line.textLength()).trimmed());
            tails.append(paragraph.mid(line.textStart()).trimmed());
        }
        layout.endLayout();
        if (paragraph.isEmpty()) {
            lines.append(QString());
            tails.append(QString());
        }
    }

    const bool cut = lines.size() > room;
    if (cut) {
        lines = lines.mid(0, room);
        tails = tails.mid(0, room);
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The last line kept stands for everything after it.
        QString line = i + 1 == lines.size() && cut ? tails[i] + QStringLiteral(" \u2026") : lines[i];
        lines[i] = metrics.elidedText(line, Qt::ElideRight, box.width());
    }
    return lines.join(QLatin1Char('\n'));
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
