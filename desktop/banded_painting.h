#pragma once

#include <QRect>
#include <QRectF>

#include <functional>

class QBrush;
class QPainter;

namespace desktop
{

// Qt's raster engine hands a fill of 96 or more pieces of rows at once to worker threads and
// waits for them. For a one-pixel frame line or a light gradient, waking the threads costs
// more than the fill: drawn a part of the area at a time, each fill stays on the painting
// thread. The parts only clip what paint() draws; paint() runs once per part and must not
// depend on how often it runs. The parts on the area's edges reach outwards as far again as
// the area is wide or high, for what is drawn just outside it.

// A fill of the area, one piece per row, drawn in bands of whole rows: a gradient is
// computed along each row from its start, so cutting rows would change its pixels.
void paintFillInBands(QPainter &painter, const QRect &area, const std::function<void()> &paint);

// A fill of the area with BRUSH, no outline, the colour changing only across it, as with a
// gradient from left to right: every row is the same, so the top row is worked out and the
// others copied from it, in bands (a gradient costs several times a copy per pixel). Where the
// painter is moved, scaled or turned, or a device pixel is not a point, it is filled with BRUSH
// in bands.
void paintRowsAlike(QPainter &painter, const QRectF &area, const QBrush &brush);

// An outline around the area, drawn in bands and, along its top and bottom, where the
// lines are filled a pixel at a time, in short columns. An area too low for that is drawn
// whole.
void paintOutlineInParts(QPainter &painter, const QRect &area, const std::function<void()> &paint);

} // namespace desktop
