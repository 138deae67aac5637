/*
 * Draws the shock-index chart and reports pointer moves and presses in widget pixels. Every
 * position and text comes from a ShockIndexChartLayout that is built lazily and dropped by
 * forgetLayout. Painting happens in two layers. The background, grid, axes and titles are drawn
 * into a cached pixmap. The picked point and the dotted guides are then drawn over a copy of that
 * pixmap on each paint, so moving the pointer only repaints the series.
 */
#include "fluids/shock_index_chart.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace
{

constexpr QColor textColour(0x40, 0x40, 0x44);
// The marker's diameter in logical pixels.
constexpr double markerSize = 10;

// A text drawn where its box says, clipped to the box.
void drawText(QPainter &painter, const ShockIndexChartLayout &geometry, const ShockIndexChartLayout::Text &text)
{
    // Labels the layout hid, because they overlapped a neighbour or lay outside their axis, are
    // skipped here.
    if (!text.shown)
        return;
    painter.save();
    // The box is moved to the origin so the clip and the text position are relative to the box,
    // and the same call works for the turned pressure title.
    painter.translate(text.box.topLeft());
    const QRectF box(QPointF(0, 0), text.box.size());
    painter.setClipRect(box);
    painter.drawText(QPointF(ShockIndexChartLayout::textMargin, geometry.baseline()), text.text);
    painter.restore();
}

} // namespace

ShockIndexChart::ShockIndexChart(QWidget *parent)
    : desktop::ChartView(parent)
    , m_pickedPoint(new desktop::ChartSeries(QStringLiteral("Series1"), this))
    , m_verticalGuide(new desktop::ChartSeries(QStringLiteral("Series2"), this))
    , m_horizontalGuide(new desktop::ChartSeries(QStringLiteral("Series3"), this))
{
    setCursor(Qt::CrossCursor);
    // The chart is no input: a pick leaves the focus in the field where it was.
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, Qt sends move events only while a button is held, and pointerMoved would
    // not follow a bare hover.
    setMouseTracking(true);
    // The chart takes whatever room its page has left.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Every pixel is painted each time.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const ShockIndexChartLayout &ShockIndexChart::chartLayout() const
{
    // Built on first use after forgetLayout; the style's left layout margin becomes the gap
    // between the widget's edge and the background.
    if (!m_layout)
        m_layout.emplace(QSizeF(size()), font(), style()->pixelMetric(QStyle::PM_LayoutLeftMargin));
    return *m_layout;
}

QRectF ShockIndexChart::plotArea() const
{
    return chartLayout().plotArea();
}

QPointF ShockIndexChart::positionOf(QPointF values) const
{
    return chartLayout().positionOf(values);
}

bool ShockIndexChart::isInsidePlot(const QPointF &position) const
{
    const QRectF plot = plotArea();
    // Strict comparisons, so a position exactly on the plot's border is outside.
    return plot.left() < position.x() && position.x() < plot.right() && plot.top() < position.y()
        && position.y() < plot.bottom();
}

QPointF ShockIndexChart::axisValuesAt(const QPointF &position) const
{
    return chartLayout().valuesAt(position);
}

void ShockIndexChart::setGuideLines(const QList<QPointF> &vertical, const QList<QPointF> &horizontal)
{
    m_verticalGuide->replace(vertical);
    m_horizontalGuide->replace(horizontal);
}

void ShockIndexChart::clearGuideLines()
{
    if (m_verticalGuide->count() > 0)
        m_verticalGuide->clear();
    if (m_horizontalGuide->count() > 0)
        m_horizontalGuide->clear();
}

void ShockIndexChart::setPickedPoint(const QPointF &point)
{
    // Replaces any previous point, so at most one marker is shown.
    m_pickedPoint->replace(QList<QPointF> { point });
}

void ShockIndexChart::paintStillLayer(QPainter &painter) const
{
    const ShockIndexChartLayout &layout = chartLayout();
    const QRectF plot = layout.plotArea();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(rect(), palette().window());

    QLinearGradient background(0, 0, 1, 0);
    // In bounding-box mode the 0..1 gradient spans the background rectangle, running from darker
    // at its left to lighter at its right.
    background.setCoordinateMode(QGradient::ObjectBoundingMode);
    background.setColorAt(0, QColor(192, 192, 192));
    background.setColorAt(1, QColor(232, 232, 232));
    painter.fillRect(layout.background(), background);

    // In the order they overlap: the grid and titles, then each axis with its ticks and
    // labels (the series go over them).
    const QPen black(Qt::black, 1);
    painter.setFont(layout.textFont());
    painter.setPen(black);
    for (const ShockIndexChartLayout::Tick &tick : layout.heartRateTicks())
        painter.drawLine(QLineF(tick.at, plot.top(), tick.at, plot.bottom()));
    painter.setPen(textColour);
    drawText(painter, layout, layout.heartRateTitle());
    painter.setPen(black);
    for (const ShockIndexChartLayout::Tick &tick : layout.pressureTicks())
        painter.drawLine(QLineF(plot.left(), tick.at, plot.right(), tick.at));
    {
        const ShockIndexChartLayout::Text &title = layout.pressureTitle();
        const QPointF centre(title.box.width() / 2, title.box.height() / 2);
        painter.save();
        painter.translate(title.box.topLeft() + centre);
        // A 270° turn about the box's centre makes the title read bottom to top; the text is then
        // given a box at the origin, because the painter already stands at the box.
        painter.rotate(270);
        painter.translate(-centre);
        painter.setPen(textColour);
        drawText(painter, layout, { title.text, QRectF(QPointF(0, 0), title.box.size()), title.shown });
        painter.restore();
    }

    // The heart-rate axis lies along the top of its axis rectangle, which is the plot's bottom cut
    // to a whole pixel.
    const double acrossY = layout.heartRateAxisY();
    painter.drawLine(QLineF(plot.left(), acrossY, plot.right(), acrossY));
    for (const ShockIndexChartLayout::Tick &tick : layout.heartRateTicks())
        painter.drawLine(QLineF(tick.at, acrossY, tick.at, acrossY + ShockIndexChartLayout::tickLength));
    painter.setPen(textColour);
    for (const ShockIndexChartLayout::Tick &tick : layout.heartRateTicks())
        drawText(painter, layout, tick.label);
    painter.setPen(black);
    const double upX = layout.pressureAxisX();
    painter.drawLine(QLineF(upX, plot.top(), upX, plot.bottom()));
    for (const ShockIndexChartLayout::Tick &tick : layout.pressureTicks())
        painter.drawLine(QLineF(upX - ShockIndexChartLayout::tickLength, tick.at, upX, tick.at));
    painter.setPen(textColour);
    for (const ShockIndexChartLayout::Tick &tick : layout.pressureTicks())
        drawText(painter, layout, tick.label);
}

void ShockIndexChart::paintEvent(QPaintEvent *)
{
    // Everything but the series stays as it is while the pointer moves: drawn once into a
    // picture kept until the layout is forgotten (size, font, style, locale) or the palette
    // or the screen's pixel ratio changes, and copied at each move.
    const qreal ratio = devicePixelRatio();
    // The cached layer is redrawn when there is none yet, which is also the case after
    // forgetLayout, or when the palette or the device pixel ratio differs from the one it was
    // drawn with.
    if (m_stillLayer.isNull() || m_stillLayerPalette != palette().cacheKey()
        || m_stillLayer.devicePixelRatio() != ratio) {
        // The pixmap is sized in device pixels but painted in logical ones: a 400×300 chart at
        // ratio 2 gets an 800×600 pixmap.
        m_stillLayer = QPixmap(size() * ratio);
        m_stillLayer.setDevicePixelRatio(ratio);
        QPainter still(&m_stillLayer);
        paintStillLayer(still);
        m_stillLayerPalette = palette().cacheKey();
    }

    const ShockIndexChartLayout &layout = chartLayout();
    const QRectF plot = layout.plotArea();
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_stillLayer);

    // The series are drawn from the plot's corner, clipped to the plot.
    painter.translate(plot.topLeft());
    const QRectF inPlot(QPointF(0, 0), plot.size());
    painter.setClipRect(inPlot);
    if (m_pickedPoint->isVisible()) {
        // The marker's box, pen included, is centred on the point.
        const double half = (markerSize + 1) / 2;
        painter.setPen(QPen(Qt::red, 1));
        painter.setBrush(Qt::red);
        for (const QPointF &point : m_pickedPoint->points()) {
            const QPointF at = layout.plotPointOf(point);
            // A point whose centre is outside the plot draws no marker, while a centre near the
            // edge draws a marker clipped by the plot.
            if (!inPlot.contains(at))
                continue;
            painter.save();
            painter.translate(at - QPointF(half, half));
            painter.drawEllipse(QRectF(0, 0, markerSize, markerSize));
            painter.restore();
        }
    }
    // The guides use the wider line clip rather than the plot clip, so a guide running along the
    // plot's edge is still visible.
    painter.setClipRect(layout.lineClip());
    painter.setPen(QPen(Qt::red, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    for (const desktop::ChartSeries *guide : { m_verticalGuide, m_horizontalGuide }) {
        // A guide needs at least two points to make a line.
        if (!guide->isVisible() || guide->count() < 2)
            continue;
        QPainterPath line;
        line.moveTo(layout.plotPointOf(guide->points().constFirst()));
        for (qsizetype i = 1; i < guide->count(); ++i)
            line.lineTo(layout.plotPointOf(guide->points().at(i)));
        painter.drawPath(line);
    }
}

void ShockIndexChart::forgetLayout()
{
    // Clearing the pixmap makes the next paint rebuild the still layer against the new layout.
    m_layout.reset();
    m_stillLayer = QPixmap();
}

void ShockIndexChart::mouseMoveEvent(QMouseEvent *event)
{
    // Positions are sent in widget pixels; the receiver converts them with axisValuesAt.
    emit pointerMoved(event->position());
}

void ShockIndexChart::mousePressEvent(QMouseEvent *event)
{
    emit pointerPressed(event->position());
}

void ShockIndexChart::mouseReleaseEvent(QMouseEvent *event)
{
    // The chart has no mouse action of its own on release.
    event->accept();
}
