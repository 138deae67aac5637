/*
 * Draws the class-membership bar chart on its own widget, using a layout computed only when needed
 * and kept until forgetLayout drops it. showMemberships turns each membership into a point (class,
 * value) of the series. paintEvent paints the white background and the axes, then the box walls
 * and one cylinder per point, but only if the plot area is not empty. setStale changes only the
 * bar colour and repaints when the flag actually flips.
 */
#include "membership_chart.h"

#include "cylinder_shading.h"
#include "number_rules.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QStyle>

namespace
{

constexpr int classCount = MembershipChartLayout::classCount;
constexpr int membershipSteps = MembershipChartLayout::membershipSteps;
constexpr double backgroundRadius = 5;

// The light look of the chart: a white rounded background, grey axes and grid, dark grey
// texts.
constexpr QColor axisColour(0xd6, 0xd6, 0xd6);
constexpr QColor gridColour(0xe2, 0xe2, 0xe2);
constexpr QColor textColour(0x40, 0x40, 0x44);

} // namespace

MembershipChart::MembershipChart(QWidget *parent)
    : desktop::ChartView(parent)
    , m_bars(new desktop::ChartSeries(QStringLiteral("Series1"), this))
{
    // The window's colour shows at the background's rounded corners.
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::WheelFocus);
    setMouseTracking(true);
}

void MembershipChart::showMemberships(const Memberships &memberships)
{
    QList<QPointF> bars;
    // Classes are numbered from 1, so memberships[0] = 0.7 becomes the point (1, 0.7), which
    // stands on the first class tick.
    for (std::size_t k = 0; k < memberships.size(); ++k)
        bars.append(QPointF(double(k + 1), memberships[k]));
    m_bars->replace(bars);
}

void MembershipChart::removeBars()
{
    m_bars->clear();
}

void MembershipChart::setStale(bool stale)
{
    // An unchanged flag returns early, so callers may set it on every input change without causing
    // repaints.
    if (m_stale == stale)
        return;
    m_stale = stale;
    update();
}

QStringList MembershipChart::shownMembershipLabels() const
{
    QStringList shown;
    for (const MembershipChartLayout::Label &label : layout().membershipLabels) {
        if (label.shown)
            shown.append(label.text);
    }
    return shown;
}

const MembershipChartLayout &MembershipChart::layout() const
{
    // The cached layout is reused until forgetLayout resets it. The next call lays the chart out
    // again from the current size, font, style margin and locale.
    if (!m_layout) {
        const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
        m_layout = layOutMembershipChart(QSizeF(size()), font(), margin, locale());
    }
    return *m_layout;
}

void MembershipChart::forgetLayout()
{
    m_layout.reset();
}

void MembershipChart::paintEvent(QPaintEvent *)
{
    const MembershipChartLayout &layout = this->layout();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(layout.background, backgroundRadius, backgroundRadius);
    drawAxes(painter, layout);

    // When the axes leave no room for a plot, only the background and the axes are drawn, with no
    // box and no bars.
    if (layout.plotArea.isEmpty())
        return;
    drawWalls(painter, layout);
    for (const QPointF &bar : m_bars->points())
        drawBar(painter, layout, bar);
}

void MembershipChart::drawAxes(QPainter &painter, const MembershipChartLayout &layout) const
{
    painter.setPen(QPen(textColour, 1));
    painter.setBrush(Qt::NoBrush);
    // A text stands a pixel inside its box.
    const auto drawLabel = [&painter](const MembershipChartLayout::Label &label) {
        if (label.shown)
            painter.drawText(label.topLeft + QPointF(1, 1 + QFontMetricsF(painter.font()).ascent()), label.text);
    };
    // The title is drawn in the bold title font before the plain font is set for the axis labels.
    painter.setFont(membershipChartTitleFont(font()));
    drawLabel(layout.classTitle);

    const auto drawAxis = [&painter, &drawLabel](const QLineF &axis, const QList<QLineF> &ticks,
                              const QList<MembershipChartLayout::Label> &labels) {
        painter.setPen(QPen(axisColour, 1));
        painter.drawLine(axis);
        for (const QLineF &tick : ticks)
            painter.drawLine(tick);
        painter.setPen(textColour);
        for (const MembershipChartLayout::Label &label : labels)
            drawLabel(label);
    };
    painter.setFont(font());
    drawAxis(layout.classAxis, layout.classTicks, layout.classLabels);
    drawAxis(layout.membershipAxis, layout.membershipTicks, layout.membershipLabels);
}

void MembershipChart::drawWalls(QPainter &painter, const MembershipChartLayout &layout) const
{
    const QRectF &front = layout.plotArea;
    const QPointF back = layout.towardsBack();
    const QPointF backTopLeft = front.topLeft() + back;
    const QPointF backBottomLeft = front.bottomLeft() + back;
    const QPointF backBottomRight = front.bottomRight() + back;

    painter.setPen(Qt::NoPen);
    // Three shades: the back wall is lightest, the left wall is medium and the floor is darkest.
    painter.setBrush(QColor(248, 248, 248));
    painter.drawRect(front.translated(back));
    painter.setBrush(QColor(232, 232, 232));
    painter.drawPolygon(QPolygonF { front.bottomLeft(), front.topLeft(), backTopLeft, backBottomLeft });
    painter.setBrush(QColor(214, 214, 214));
    painter.drawPolygon(QPolygonF { front.bottomLeft(), front.bottomRight(), backBottomRight, backBottomLeft });

    // Membership lines run along the left wall and across the back, class lines across
    // the floor and up the back.
    painter.setPen(QPen(gridColour, 1));
    for (int step = 1; step <= membershipSteps; ++step) {
        // Only y is used from positionOf. Steps run from 1 to membershipSteps, so on a
        // 300-pixel-high plot, step 5 (0.5) lies 150 pixels above the bottom. Step 0 is the floor
        // edge, which the outline draws later.
        const QPointF left(front.left(), layout.positionOf(QPointF(1, double(step) / membershipSteps)).y());
        painter.drawLine(left, left + back);
        painter.drawLine(left + back, left + back + QPointF(front.width(), 0));
    }
    for (int classNumber = 1; classNumber <= classCount; ++classNumber) {
        // The class is a whole number, so with classes spanning 0.5 to 4.5 on a 400-pixel front,
        // class 1 lies 50 pixels right of the left edge.
        const QPointF bottom(layout.positionOf(QPointF(classNumber, 0)).x(), front.bottom());
        painter.drawLine(bottom, bottom + back);
        painter.drawLine(bottom + back, bottom + back - QPointF(0, front.height()));
    }

    // The edges of the box; the front ones are the axes.
    painter.setPen(QPen(axisColour, 1));
    painter.setBrush(Qt::NoBrush);
    // This draws the back's outline: up the left-back edge, along the back top, down the back
    // right, and back to the front's bottom-right corner.
    painter.drawPolyline(
        QPolygonF { front.topLeft(), backTopLeft, front.topRight() + back, backBottomRight, front.bottomRight() });
    painter.drawLine(backTopLeft, backBottomLeft);
    painter.drawLine(backBottomLeft, backBottomRight);
    painter.drawLine(backBottomLeft, front.bottomLeft());
    // The front axes are drawn last so that they lie over the walls and grid.
    painter.drawPolyline(QPolygonF { front.topLeft(), front.bottomLeft(), front.bottomRight() });
}

void MembershipChart::drawBar(QPainter &painter, const MembershipChartLayout &layout, const QPointF &bar) const
{
    const QPointF back = layout.towardsBack();
    const double halfWidth = MembershipChartLayout::barHalfWidth;
    // The cylinder is round: as deep as it is wide, standing in the middle of the depth.
    const double across = layout.positionOf(QPointF(bar.x() + halfWidth, 0)).x()
        - layout.positionOf(QPointF(bar.x() - halfWidth, 0)).x();
    // With a depth of 400 × 0.25 = 100 and a depthShift of 35, deep = (21, −21), so the cylinder's
    // depth matches its width.
    const QPointF deep = back * (across / layout.depth());
    const QPointF baseCentre = layout.positionOf(QPointF(bar.x(), 0)) + back * 0.5;
    const QPointF topCentre = layout.positionOf(bar) + back * 0.5;

    // A zero membership leaves the top at the base, so no cylinder is painted, but its mark is
    // still drawn.
    if (baseCentre.y() > topCentre.y()) {
        const QColor colour = m_stale ? staleBarColour : barColour;
        QPen capPen(colour.darker(200), 1);
        capPen.setCosmetic(true);
        paintCylinder(painter, baseCentre, topCentre, across, deep, capPen, colour);
    }

    const QString mark = markText(bar.y(), locale());
    const QFontMetricsF metrics(painter.font());
    const double width = metrics.horizontalAdvance(mark) + 6;
    // deep.y is negative, so this is the far edge of the top cap. The box below ends two pixels
    // above it and leaves three pixels beside the text on each side.
    const double capTop = topCentre.y() + deep.y() / 2;
    const QRectF markBox(topCentre.x() - width / 2, capTop - metrics.height() - 4, width, metrics.height() + 2);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(255, 255, 225));
    painter.drawRect(markBox);
    painter.drawText(markBox, Qt::AlignCenter, mark);
}
