#include "membership_chart_layout.h"

#include "desktop/chart_axis.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QMarginsF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace
{

constexpr double firstClass = classAxisFrom;
constexpr double lastClass = classAxisTo;
constexpr int membershipSteps = MembershipChartLayout::membershipSteps;
constexpr double flatMargin = 20; // between the background's edge and the axes' outer edges
constexpr double labelPadding = 4; // the length of a tick, and the gap from it to its label
constexpr double titlePadding = 2; // above and below the class axis' title

// The box's receding edges are drawn at 45 degrees and at half their length, so the back
// stands right of and above the front by this share of the front's width.
constexpr double shiftPerFrontWidth = MembershipChartLayout::depthShare / 2 / std::numbers::sqrt2;

QSizeF textBox(const QFontMetricsF &metrics, const QString &text)
{
    return desktop::chartTextBox(metrics, text);
}

// A length handed to an integer rectangle loses its fraction, as the axes' own rectangles do.
double whole(double length)
{
    return double(int(length));
}

QPointF roundedToPixel(QPointF point)
{
    return QPointF(point.toPoint());
}

struct Texts {
    QList<QString> classLabels;
    QList<double> classValues;
    QList<QString> membershipLabels;
    QString title = QStringLiteral("Класс");
};

Texts chartTexts(const QLocale &locale)
{
    Texts texts;
    for (double value = 1; value <= lastClass; ++value) {
        texts.classValues.append(value);
        texts.classLabels.append(locale.toString(value, 'f', 0));
    }
    for (int step = 0; step <= membershipSteps; ++step)
        texts.membershipLabels.append(locale.toString(step / double(membershipSteps), 'f', 2));
    return texts;
}

// The sizes of what surrounds the plotting rectangle; they depend on the font only.
struct AxisRoom {
    double membershipAxisWidth; // labels, their padding and two pixels of tolerance
    double classAxisHeight; // labels, their padding, the title with its padding and a pixel
    double classLabelOverhang; // how far the first or last class label reaches past its tick
    double membershipLabelOverhang;
    double shortestTextWidth; // of "...", the least room an axis is given
    double leastOverhang; // of the membership axis' end labels, however short
    double labelHeight;
    QSizeF title;
};

AxisRoom axisRoom(const QFont &font, const Texts &texts)
{
    const QFontMetricsF metrics(font);
    AxisRoom room {};
    room.labelHeight = textBox(metrics, QString()).height();
    double widest = 0;
    for (const QString &label : texts.membershipLabels)
        widest = std::max(widest, textBox(metrics, label).width());
    room.title = textBox(QFontMetricsF(membershipChartTitleFont(font)), texts.title);
    room.membershipAxisWidth = widest + labelPadding + 2;
    room.classAxisHeight = room.labelHeight + labelPadding + room.title.height() + 2 * titlePadding + 1;
    room.classLabelOverhang = std::max(textBox(metrics, texts.classLabels.first()).width(),
                                  textBox(metrics, texts.classLabels.last()).width())
        / 2;
    room.membershipLabelOverhang = room.labelHeight / 2;
    const QSizeF shortest = textBox(metrics, QStringLiteral("..."));
    room.shortestTextWidth = shortest.width();
    room.leastOverhang = desktop::valueAxisLeastOverhang(metrics);
    return room;
}

QRectF plotAreaWithin(const QRectF &content, const AxisRoom &room)
{
    const double leastSide = room.shortestTextWidth / 2;
    const double leastTopBottom = room.leastOverhang;
    const double left = std::max({ room.membershipAxisWidth, room.classLabelOverhang, leastSide });
    const double right = std::max(room.classLabelOverhang, leastSide);
    const double top = std::max(room.membershipLabelOverhang, leastTopBottom);
    const double bottom = std::max({ room.classAxisHeight, room.membershipLabelOverhang, leastTopBottom });
    return content.adjusted(left, top, -right, -bottom);
}

// The back of the box needs room above the front and to its right, inside the flat
// margins, and the mark of a full bar needs room above its cap; the room the axes keep
// there anyway (half a label) is used first. The front the plot gives before any extra
// room decides the depth, so laying the plot out again with the extra room finds the same
// depth; the loop stops there.
struct DepthRoom {
    QMarginsF extra;
    int shift = 0;
};

DepthRoom roomForDepth(const QRectF &plotArea, const DepthRoom &current, double chartWidth, double markHeight)
{
    const double wallRoomRight = chartWidth - plotArea.right() - current.extra.right() - flatMargin;
    const double widestFront = plotArea.width() + current.extra.right();
    double front = widestFront;
    if (front * shiftPerFrontWidth > wallRoomRight)
        front = (widestFront + wallRoomRight) / (1 + shiftPerFrontWidth);
    const int shift = int(std::lround(front * shiftPerFrontWidth));

    // A full bar's cap reaches from the middle of the depth to its far side; its mark may
    // reach into the outer half of the margin, where the background begins.
    const double roomAbove = plotArea.top() - current.extra.top();
    const double wallRoomAbove = roomAbove - flatMargin;
    const double markRoomAbove = roomAbove - flatMargin / 2;
    const double capRise = shift * (0.5 + MembershipChartLayout::barHalfWidth);
    const double extraAbove = std::max({ 0.0, shift - wallRoomAbove, capRise + markHeight - markRoomAbove });
    const double extraRight = std::max(0.0, shift - wallRoomRight);
    return { QMarginsF(0, std::ceil(extraAbove), std::ceil(extraRight), 0), shift };
}

} // namespace

QFont membershipChartTitleFont(const QFont &font)
{
    QFont title = font;
    title.setBold(true);
    return title;
}

QPointF MembershipChartLayout::positionOf(QPointF values) const
{
    const double deltaX = plotArea.width() / (lastClass - firstClass);
    const double deltaY = plotArea.height();
    return QPointF((values.x() - firstClass) * deltaX, values.y() * -deltaY + plotArea.height()) + plotArea.topLeft();
}

MembershipChartLayout layOutMembershipChart(QSizeF size, const QFont &font, int layoutMargin, const QLocale &locale)
{
    MembershipChartLayout layout;
    const Texts texts = chartTexts(locale);
    const AxisRoom room = axisRoom(font, texts);
    const double margin = layoutMargin;
    layout.background = QRectF(QPointF(0, 0), size).adjusted(margin, margin, -margin, -margin);

    const auto contentWith = [&layout](const QMarginsF &extra) {
        return layout.background.marginsRemoved(QMarginsF(flatMargin, flatMargin, flatMargin, flatMargin) + extra);
    };
    const double markHeight = QFontMetricsF(font).height() + 6;
    DepthRoom depth;
    QRectF content = contentWith(depth.extra);
    QRectF plot = plotAreaWithin(content, room);
    for (int pass = 0; pass < 8 && !plot.isEmpty(); ++pass) {
        const DepthRoom next = roomForDepth(plot, depth, size.width(), markHeight);
        if (next.shift == depth.shift && next.extra == depth.extra)
            break;
        depth = next;
        content = contentWith(depth.extra);
        plot = plotAreaWithin(content, room);
    }
    layout.plotArea = plot;
    layout.depthShift = depth.shift;

    // The axes lie along integer rectangles beside the plot: the membership axis' right
    // edge and the class axis' top edge carry the axis lines.
    const double membershipAxisRight = whole(plot.left() - room.membershipAxisWidth) + whole(room.membershipAxisWidth);
    const double membershipAxisTop = whole(content.top());
    const double classAxisTop = whole(plot.bottom());
    const double classAxisBottom = classAxisTop + whole(room.classAxisHeight);
    const double classAxisLeft = whole(content.left());
    const double classAxisRight = classAxisLeft + whole(content.width());

    layout.classAxis = QLineF(plot.left(), classAxisTop, plot.right(), classAxisTop);
    const QFontMetricsF metrics(font);
    const double deltaX = plot.width() / (lastClass - firstClass);
    for (qsizetype k = 0; k < texts.classValues.size(); ++k) {
        const double x = (texts.classValues[k] - firstClass) * deltaX + plot.left();
        layout.classTicks.append(QLineF(x, classAxisTop, x, classAxisTop + labelPadding));
        const QSizeF box = textBox(metrics, texts.classLabels[k]);
        const QPointF topLeft = roundedToPixel(QPointF(x - box.width() / 2, classAxisTop + labelPadding));
        const bool shown = topLeft.x() >= classAxisLeft - 1 && topLeft.x() - 1 <= classAxisRight;
        layout.classLabels.append({ texts.classLabels[k], topLeft, shown });
    }

    layout.membershipAxis = QLineF(membershipAxisRight, plot.top(), membershipAxisRight, plot.bottom());
    const double deltaY = plot.height() / membershipSteps;
    QList<double> labelYs;
    for (int step = 0; step <= membershipSteps; ++step) {
        const double y = step * -deltaY + plot.bottom();
        layout.membershipTicks.append(QLineF(membershipAxisRight - labelPadding, y, membershipAxisRight, y));
        labelYs.append(y);
    }
    const QList<desktop::ChartLabel> labels = desktop::valueAxisLabels(metrics, texts.membershipLabels, labelYs,
        membershipAxisRight, labelPadding, membershipAxisTop, std::numeric_limits<double>::infinity());
    for (const desktop::ChartLabel &label : labels)
        layout.membershipLabels.append({ label.text, label.box.topLeft(), label.shown });

    const double plotCentreX = (plot.left() + plot.right()) / 2;
    layout.classTitle = { texts.title,
        QPointF(plotCentreX - room.title.width() / 2, classAxisBottom - room.title.height() - titlePadding), true };
    return layout;
}
