#include "membership_chart.h"

#include "cylinder_shading.h"
#include "number_rules.h"

#include <QLocale>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

constexpr double barHalfWidth = 0.3; // in classes
constexpr int classCount = 4;
constexpr int membershipSteps = 10;

// The box is a quarter as deep as its front is wide (one class). Its receding edges are
// drawn at 45 degrees and at half their length, so the back stands right of and above the
// front by this share of the front's width.
constexpr double depthShare = 0.25;
constexpr double shiftPerFrontWidth = depthShare / 2 / std::numbers::sqrt2;

} // namespace

// The front of the box in scene coordinates, and the shift of its back.
struct MembershipChart::Box {
    QRectF front;
    QPointF back; // from a point of the front to the same point of the back
    double depth; // the depth in pixels of the horizontal scale

    QPointF towardsBack(const QPointF &frontPoint, double share = 1) const { return frontPoint + back * share; }
};

// The chart is handed over at construction: a chart set later would leave the view's first,
// default chart behind, no longer owned by anyone.
MembershipChart::MembershipChart(QWidget *parent)
    : QChartView(new QChart, parent)
    , m_bars(new QLineSeries)
    , m_classes(new QValueAxis)
    , m_membership(new QValueAxis)
{
    QChart *chart = this->chart();
    chart->legend()->hide();
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale());
    m_flatMargins = chart->margins();

    // The points are drawn as bars by the view, not joined by lines.
    m_bars->setObjectName(QStringLiteral("Series1"));
    m_bars->setPen(Qt::NoPen);
    chart->addSeries(m_bars);

    // The grid is drawn on the walls of the box, behind the front where the chart puts it.
    m_classes->setRange(0.5, 4.5);
    m_classes->setTickType(QValueAxis::TicksDynamic);
    m_classes->setTickAnchor(1);
    m_classes->setTickInterval(1);
    m_classes->setLabelFormat(QStringLiteral("%.0f"));
    m_classes->setTitleText(QStringLiteral("Класс"));
    m_classes->setGridLineVisible(false);
    chart->addAxis(m_classes, Qt::AlignBottom);
    m_bars->attachAxis(m_classes);

    m_membership->setRange(0, 1);
    m_membership->setTickCount(membershipSteps + 1);
    m_membership->setTruncateLabels(false); // the eleven labels stand close, but each fits
    m_membership->setGridLineVisible(false);
    chart->addAxis(m_membership, Qt::AlignLeft);
    m_bars->attachAxis(m_membership);

    connect(chart, &QChart::plotAreaChanged, this, &MembershipChart::makeRoomForDepth);
    setRenderHint(QPainter::Antialiasing);
}

void MembershipChart::showMemberships(const Memberships &memberships)
{
    removeBars();
    for (std::size_t k = 0; k < memberships.size(); ++k)
        m_bars->append(double(k + 1), memberships[k]);
    viewport()->update();
}

void MembershipChart::removeBars()
{
    m_bars->clear();
    viewport()->update();
}

// The chart lays out its front only; the back needs room above it and to its right, inside
// the chart's margins, and the mark of a full bar needs room above its cap. The room the
// chart keeps there anyway (half an axis label) is used first. The width the chart offers
// before any extra room does not change with the extra room, so the layout that follows
// finds the shift it was made for.
void MembershipChart::makeRoomForDepth(const QRectF &plotArea)
{
    if (plotArea.isEmpty())
        return;
    const double wallRoomRight
        = chart()->size().width() - plotArea.right() - m_extraRoom.right() - m_flatMargins.right();
    const double widestFront = plotArea.width() + m_extraRoom.right();
    double front = widestFront;
    if (front * shiftPerFrontWidth > wallRoomRight)
        front = (widestFront + wallRoomRight) / (1 + shiftPerFrontWidth);
    const int shift = int(std::lround(front * shiftPerFrontWidth));

    // A full bar's cap reaches from the middle of the depth to its far side; its mark may
    // reach into the outer half of the margin, where the chart's background begins.
    const double roomAbove = plotArea.top() - m_extraRoom.top();
    const double wallRoomAbove = roomAbove - m_flatMargins.top();
    const double markRoomAbove = roomAbove - m_flatMargins.top() / 2.0;
    const double markHeight = QFontMetricsF(font()).height() + 6;
    const double capRise = shift * (0.5 + barHalfWidth);
    const double extraAbove = std::max({ 0.0, shift - wallRoomAbove, capRise + markHeight - markRoomAbove });
    const double extraRight = std::max(0.0, shift - wallRoomRight);

    const QMargins extraRoom(0, int(std::ceil(extraAbove)), int(std::ceil(extraRight)), 0);
    if (shift == m_depthShift && extraRoom == m_extraRoom)
        return;
    m_depthShift = shift;
    m_extraRoom = extraRoom;
    chart()->setMargins(m_flatMargins + extraRoom);
}

MembershipChart::Box MembershipChart::box() const
{
    const QRectF front = chart()->mapRectToScene(chart()->plotArea());
    return { front, QPointF(m_depthShift, -m_depthShift), front.width() * depthShare };
}

void MembershipChart::drawForeground(QPainter *painter, const QRectF &rect)
{
    QChartView::drawForeground(painter, rect);
    const Box box = this->box();
    if (box.front.isEmpty())
        return;
    painter->save();
    drawWalls(*painter, box);
    for (const QPointF &bar : m_bars->points())
        drawBar(*painter, box, bar);
    painter->restore();
}

void MembershipChart::drawWalls(QPainter &painter, const Box &box) const
{
    const QRectF &front = box.front;
    const QPointF backTopLeft = box.towardsBack(front.topLeft());
    const QPointF backBottomLeft = box.towardsBack(front.bottomLeft());
    const QPointF backBottomRight = box.towardsBack(front.bottomRight());

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(248, 248, 248));
    painter.drawRect(front.translated(box.back));
    painter.setBrush(QColor(232, 232, 232));
    painter.drawPolygon(QPolygonF { front.bottomLeft(), front.topLeft(), backTopLeft, backBottomLeft });
    painter.setBrush(QColor(214, 214, 214));
    painter.drawPolygon(QPolygonF { front.bottomLeft(), front.bottomRight(), backBottomRight, backBottomLeft });

    // Membership lines run along the left wall and across the back, class lines across
    // the floor and up the back.
    painter.setPen(m_membership->gridLinePen());
    const auto position
        = [this](double x, double y) { return chart()->mapToScene(chart()->mapToPosition(QPointF(x, y), m_bars)); };
    for (int step = 1; step <= membershipSteps; ++step) {
        const QPointF left(front.left(), position(1, double(step) / membershipSteps).y());
        const QPointF back = box.towardsBack(left);
        painter.drawLine(left, back);
        painter.drawLine(back, back + QPointF(front.width(), 0));
    }
    for (int classNumber = 1; classNumber <= classCount; ++classNumber) {
        const QPointF bottom(position(classNumber, 0).x(), front.bottom());
        const QPointF back = box.towardsBack(bottom);
        painter.drawLine(bottom, back);
        painter.drawLine(back, back - QPointF(0, front.height()));
    }

    // The edges of the box; the front ones are the axes.
    painter.setPen(m_membership->linePen());
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF {
        front.topLeft(), backTopLeft, box.towardsBack(front.topRight()), backBottomRight, front.bottomRight() });
    painter.drawLine(backTopLeft, backBottomLeft);
    painter.drawLine(backBottomLeft, backBottomRight);
    painter.drawLine(backBottomLeft, front.bottomLeft());
    painter.drawPolyline(QPolygonF { front.topLeft(), front.bottomLeft(), front.bottomRight() });
}

void MembershipChart::drawBar(QPainter &painter, const Box &box, const QPointF &bar) const
{
    const auto position
        = [this](double x, double y) { return chart()->mapToScene(chart()->mapToPosition(QPointF(x, y), m_bars)); };
    // The cylinder is round: as deep as it is wide, standing in the middle of the depth.
    const double across = position(bar.x() + barHalfWidth, 0).x() - position(bar.x() - barHalfWidth, 0).x();
    const QPointF deep = box.back * (across / box.depth);
    const QPointF baseCentre = box.towardsBack(position(bar.x(), 0), 0.5);
    const QPointF topCentre = box.towardsBack(position(bar.x(), bar.y()), 0.5);

    if (baseCentre.y() > topCentre.y()) {
        QPen capPen(barColour.darker(200), 1);
        capPen.setCosmetic(true);
        paintCylinder(painter, baseCentre, topCentre, across, deep, capPen);
    }

    const QString mark = markText(bar.y(), QLocale());
    const QFontMetricsF metrics(painter.font());
    const double width = metrics.horizontalAdvance(mark) + 6;
    const double capTop = topCentre.y() + deep.y() / 2;
    const QRectF markBox(topCentre.x() - width / 2, capTop - metrics.height() - 4, width, metrics.height() + 2);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(255, 255, 225));
    painter.drawRect(markBox);
    painter.drawText(markBox, Qt::AlignCenter, mark);
}
