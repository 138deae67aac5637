#include "desktop/banded_painting.h"

#include <QImage>
#include <QList>
#include <QPainter>

#include <algorithm>

namespace desktop
{

namespace
{

// The raster engine splits a fill between threads from 96 pieces on. An outline is stroked a
// side at a time, the pixels of a side and of the side it runs on into going as one fill: in
// a band an upright side gives at most 80 pieces, in a strip's column a top or bottom line 80
// and the upright side after it 8 more.
constexpr int bandHeight = 80;
constexpr int stripHeight = 8;
constexpr int columnWidth = 80;

// The area's parts reach this far beyond it.
struct Reach {
    explicit Reach(const QRect &area)
        : left(area.left() - area.width())
        , right(area.right() + area.width())
        , top(area.top() - area.height())
        , bottom(area.bottom() + area.height())
    {
    }
    int left, right, top, bottom;
};

// Bands of whole rows from top to bottom, the first from the reach's top, the last to its
// bottom if they lie on the area's edges.
void addBands(QList<QRect> &parts, const Reach &reach, int top, int bottom, bool fromEdge, bool toEdge)
{
    for (int y = top; y <= bottom; y += bandHeight) {
        const int last = std::min(y + bandHeight - 1, bottom);
        parts.append(QRect(QPoint(reach.left, fromEdge && y == top ? reach.top : y),
            QPoint(reach.right, toEdge && last == bottom ? reach.bottom : last)));
    }
}

void paintParts(QPainter &painter, const QList<QRect> &parts, const std::function<void()> &paint)
{
    for (const QRect &part : parts) {
        painter.save();
        painter.setClipRect(part, Qt::IntersectClip);
        paint();
        painter.restore();
    }
}

} // namespace

void paintFillInBands(QPainter &painter, const QRect &area, const std::function<void()> &paint)
{
    if (area.isEmpty()) {
        paint();
        return;
    }
    QList<QRect> bands;
    addBands(bands, Reach(area), area.top(), area.bottom(), true, true);
    paintParts(painter, bands, paint);
}

void paintOutlineInParts(QPainter &painter, const QRect &area, const std::function<void()> &paint)
{
    if (area.height() < 2 * stripHeight) {
        paint();
        return;
    }
    const Reach reach(area);
    QList<QRect> parts;
    const auto addColumns = [&](int top, int bottom) {
        for (int left = area.left(); left <= area.right(); left += columnWidth) {
            const int right = left + columnWidth - 1;
            parts.append(QRect(QPoint(left == area.left() ? reach.left : left, top),
                QPoint(right >= area.right() ? reach.right : right, bottom)));
        }
    };
    const int topStripEnd = area.top() + stripHeight - 1;
    const int bottomStripStart = area.bottom() - stripHeight + 1;
    addColumns(reach.top, topStripEnd);
    addBands(parts, reach, topStripEnd + 1, bottomStripStart - 1, false, false);
    addColumns(bottomStripStart, reach.bottom);
    paintParts(painter, parts, paint);
}

void paintRowsAlike(QPainter &painter, const QRectF &area, const QBrush &brush)
{
    const QRect pixels = area.toAlignedRect();
    painter.save();
    painter.setPen(Qt::NoPen);
    if (pixels.isEmpty() || painter.device()->devicePixelRatio() != 1 || !painter.worldTransform().isIdentity()) {
        painter.setBrush(brush);
        paintFillInBands(painter, pixels, [&] { painter.drawRect(area); });
        painter.restore();
        return;
    }
    // The top row, drawn as the painter draws it: the same area, whole pixels away.
    QImage row(pixels.width(), 1, QImage::Format_ARGB32_Premultiplied);
    row.fill(Qt::transparent);
    QPainter rowPainter(&row);
    rowPainter.setPen(Qt::NoPen);
    rowPainter.setBrush(brush);
    rowPainter.setBrushOrigin(painter.brushOrigin());
    rowPainter.translate(-pixels.topLeft());
    rowPainter.drawRect(area);
    rowPainter.end();

    painter.setBrush(QBrush(row));
    painter.setBrushOrigin(pixels.topLeft());
    paintFillInBands(painter, pixels, [&] { painter.drawRect(area); });
    painter.restore();
}

} // namespace desktop
