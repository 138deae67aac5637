/*
 * Draws one trend chart of a patient's values and lets a user step through its points and pick
 * one. Free functions derive what is drawn from a TrendChartContent: shownPoints filters out
 * erroneous values unless they are asked for, cumulativeOf sums the values, trendValueScale fits
 * the value axis, and paintTrendChart draws it all through a TrendChartLayout. TrendsChart keeps
 * the content, its shown points and the current index, and mirrors the points into three
 * ChartSeries children. It builds its layout only when painting or picking needs it, after
 * setContent, setLabelsWidth or forgetLayout has dropped the old one.
 */
#include "patients/windows/trends_chart.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QScrollArea>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace patients
{

namespace
{

QColor mixed(const QColor &a, const QColor &b, double share)
{
    // Blends each channel linearly, so share 0 gives a and 1 gives b; share 0.18 takes 82% of a
    // and 18% of b. No alpha is passed, so the result is opaque.
    return QColor::fromRgbF(float(a.redF() * (1 - share) + b.redF() * share),
        float(a.greenF() * (1 - share) + b.greenF() * share), float(a.blueF() * (1 - share) + b.blueF() * share));
}

double secondsOf(const QDateTime &time)
{
    // Gives seconds since the epoch with a millisecond fraction. This is the x unit of the series
    // filled in setContent, and positionOf turns it back into a time.
    return double(time.toMSecsSinceEpoch()) / 1000.0;
}

// How near a click must be to a point to pick it, in pixels.
constexpr double pickReach = 12;

} // namespace

TrendChartColours trendChartColours(const QPalette &palette)
{
    TrendChartColours colours;
    colours.background = palette.color(QPalette::Base);
    colours.text = palette.color(QPalette::Text);
    // A background under half lightness counts as dark and gets the lighter set of hues below, so
    // lines and marks still stand out against it.
    const bool dark = colours.background.lightnessF() < 0.5;
    // The grid lies 18% of the way from background to text, so it stays faint in either palette.
    colours.grid = mixed(colours.background, colours.text, 0.18);
    if (dark) {
        colours.band = mixed(colours.background, QColor(80, 200, 80), 0.22);
        colours.line = QColor(120, 180, 255);
        colours.erroneous = QColor(255, 120, 120);
        colours.positive = QColor(120, 180, 255);
        colours.negative = QColor(255, 140, 100);
        colours.cumulative = QColor(255, 200, 90);
    } else {
        colours.band = mixed(colours.background, QColor(60, 170, 60), 0.16);
        colours.line = QColor(0, 84, 166);
        colours.erroneous = QColor(204, 0, 0);
        colours.positive = QColor(0, 84, 166);
        colours.negative = QColor(190, 60, 0);
        colours.cumulative = QColor(110, 60, 0);
    }
    return colours;
}

QList<TrendPoint> shownPoints(const TrendChartContent &content)
{
    QList<TrendPoint> points;
    // Keeps the order of item.points; indexes into the result are what current and setCurrent use.
    for (const TrendPoint &point : content.item.points) {
        if (!point.erroneous || content.showErroneous)
            points << point;
    }
    return points;
}

QList<double> cumulativeOf(const QList<TrendPoint> &points)
{
    QList<double> sums;
    // Running total: values 2, -1, 3 give 2, 1, 4. An empty list gives an empty list.
    double sum = 0;
    for (const TrendPoint &point : points)
        sums << (sum += point.value);
    return sums;
}

ValueScale trendValueScale(const TrendChartContent &content)
{
    const QList<TrendPoint> points = shownPoints(content);
    // With no shown points the plausible range, if there is one, sets the axis; otherwise it runs
    // from 0 to 1.
    if (points.isEmpty()) {
        if (content.item.range)
            return valueScaleOf(content.item.range->lowest, content.item.range->highest);
        return valueScaleOf(0, 1);
    }
    double lowest = points.first().value;
    double highest = lowest;
    for (const TrendPoint &point : points) {
        lowest = std::min(lowest, point.value);
        highest = std::max(highest, point.value);
    }
    // A daily balance's axis also takes in every cumulative sum and zero, so the bars and the
    // running line both fit and the bars stand on a visible zero.
    if (content.item.kind == TrendKind::DailyBalance) {
        for (const double sum : cumulativeOf(points)) {
            lowest = std::min(lowest, sum);
            highest = std::max(highest, sum);
        }
        lowest = std::min(lowest, 0.0);
        highest = std::max(highest, 0.0);
    }
    // The highest and lowest values stand clear of the plot's edges.
    const double margin = (highest - lowest) * 0.05;
    const bool balance = content.item.kind == TrendKind::DailyBalance;
    // For a balance, a bound that sits exactly at zero gets no margin, so the zero line lies on
    // the plot's edge. Values 0 to 10 give a margin of 0.5, so the bounds become 0 and 10.5.
    lowest -= balance && lowest == 0 ? 0 : margin;
    highest += balance && highest == 0 ? 0 : margin;
    // A bound of the plausible range close to the values is shown with them, so that a value
    // near it is seen against it; a far one would squeeze the course into a line.
    if (const std::optional<TrendRange> &range = content.item.range) {
        // The larger of the spread and 10% of the top value. Values 36.5 to 37.2 become 36.465 to
        // 37.235 after the margin, so reach is 3.72 and a range bound at 36.0 is pulled in.
        const double reach = std::max(highest - lowest, std::abs(highest) * 0.1);
        if (range->lowest < lowest && lowest - range->lowest <= reach)
            lowest = range->lowest;
        if (range->highest > highest && range->highest - highest <= reach)
            highest = range->highest;
    }
    // valueScaleOf then rounds these bounds outward to whole tick steps.
    return valueScaleOf(lowest, highest);
}

QString trendHeading(const TrendItem &item)
{
    // An empty unit leaves the title alone, without a trailing comma.
    return item.unit.isEmpty() ? item.title : item.title + QStringLiteral(", ") + item.unit;
}

void paintTrendChart(QPainter &painter, const TrendChartLayout &layout, const TrendChartContent &content,
    const TrendChartColours &colours, std::optional<qsizetype> current, bool focused)
{
    // The clip, pens and render hint set below are undone by restore, both at the end and on the
    // early return for no points.
    painter.save();
    const QRectF plot = layout.plot();
    const QFontMetricsF metrics(painter.font(), painter.device());
    // Text is drawn from its baseline, so a label is placed one pixel plus the ascent below the
    // top of its box.
    const double baseline = 1 + metrics.ascent();
    const auto drawLabel = [&](const desktop::ChartLabel &label) {
        if (label.shown)
            painter.drawText(QPointF(label.box.left() + 1, label.box.top() + baseline), label.text);
    };
    // The unit scales pen widths and mark sizes with the font: one per 14 pixels of font height,
    // at least 1.
    const double unit = layout.unit();

    if (const std::optional<TrendRange> &range = content.item.range) {
        // Clamping keeps a range that reaches past the axis inside the plot. A band that is empty
        // or inverted after clamping is not drawn.
        const double top = std::clamp(layout.yOf(range->highest), plot.top(), plot.bottom());
        const double bottom = std::clamp(layout.yOf(range->lowest), plot.top(), plot.bottom());
        if (bottom > top)
            painter.fillRect(QRectF(plot.left(), top, plot.width(), bottom - top), colours.band);
    }
    // With a unit of 1 the grid pen is 1 pixel wide, half the width of the axes.
    painter.setPen(QPen(colours.grid, unit * 0.5 + 0.5));
    for (const double y : layout.valueTicks())
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    for (const double x : layout.timeTicks())
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));

    // The axes and their ticks are drawn after the grid so they lie over it.
    painter.setPen(QPen(colours.text, unit));
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    for (const double y : layout.valueTicks())
        painter.drawLine(QPointF(plot.left() - layout.tickLength(), y), QPointF(plot.left(), y));
    for (const double x : layout.timeTicks())
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + layout.tickLength()));
    drawLabel(layout.heading());
    for (const desktop::ChartLabel &label : layout.valueLabels())
        drawLabel(label);
    for (const desktop::ChartLabel &label : layout.timeLabels())
        drawLabel(label);

    const QList<TrendPoint> points = shownPoints(content);
    // The axes and their labels are still drawn, with the message centred in the plot.
    if (points.isEmpty()) {
        painter.drawText(plot, Qt::AlignCenter | Qt::TextWordWrap, QString::fromUtf8(noValuesText));
        painter.restore();
        return;
    }
    // The clip reaches 6 units beyond the plot so marks and rings at its edge are not cut. The
    // widest ring has a radius of 5.5 units, which fits inside it.
    painter.setClipRect(plot.adjusted(-6 * unit, -6 * unit, 6 * unit, 6 * unit));
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = 2.5 * unit;
    // Points closer than their marks would only blur the line: a dense course is its line.
    const bool marks = double(points.size()) * 3 * radius < plot.width();

    if (content.item.kind == TrendKind::DailyBalance) {
        // The pixel width of one day, taken as a difference because the time mapping is linear.
        const double dayWidth
            = layout.xOf(QDateTime::fromSecsSinceEpoch(86400)) - layout.xOf(QDateTime::fromSecsSinceEpoch(0));
        // A bar is 60% of a day wide, but never under one unit or over 24 units.
        const double barWidth = std::clamp(dayWidth * 0.6, unit, 24 * unit);
        const double zero = layout.yOf(0);
        painter.setPen(Qt::NoPen);
        for (const TrendPoint &point : points) {
            const double x = layout.xOf(point.time);
            const double y = layout.yOf(point.value);
            // A balance of exactly zero gets the positive colour.
            painter.setBrush(point.value >= 0 ? colours.positive : colours.negative);
            // The bar spans from the value to the zero line, upward or downward depending on the
            // sign.
            painter.drawRect(
                QRectF(QPointF(x - barWidth / 2, std::min(y, zero)), QPointF(x + barWidth / 2, std::max(y, zero))));
        }
        painter.setPen(QPen(colours.text, unit));
        // The zero line is drawn over the bars' feet.
        painter.drawLine(QPointF(plot.left(), zero), QPointF(plot.right(), zero));
        const QList<double> sums = cumulativeOf(points);
        QPolygonF line;
        // The cumulative line runs through each day's running sum. Its dots are drawn whatever
        // marks says.
        for (qsizetype i = 0; i < points.size(); ++i)
            line << layout.positionOf(points[i].time, sums[i]);
        painter.setPen(QPen(colours.cumulative, 2 * unit));
        painter.drawPolyline(line);
        painter.setBrush(colours.cumulative);
        painter.setPen(Qt::NoPen);
        for (const QPointF &at : std::as_const(line))
            painter.drawEllipse(at, radius, radius);
    } else {
        QPolygonF line;
        for (const TrendPoint &point : points) {
            // Erroneous points are left out of the line so it joins only valid values; they get
            // their own hollow rings below.
            if (!point.erroneous)
                line << layout.positionOf(point.time, point.value);
        }
        // A dense course is drawn with the thin line the painter draws fastest.
        painter.setPen(QPen(colours.line, (marks ? 1.5 : 1) * unit));
        painter.drawPolyline(line);
        // A lone valid point gets a dot even on a dense chart, since a one-point line shows
        // nothing.
        if (marks || line.size() == 1) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colours.line);
            for (const QPointF &at : std::as_const(line))
                painter.drawEllipse(at, radius, radius);
        }
        painter.setPen(QPen(colours.erroneous, 1.5 * unit));
        painter.setBrush(Qt::NoBrush);
        for (const TrendPoint &point : points) {
            if (point.erroneous)
                painter.drawEllipse(layout.positionOf(point.time, point.value), radius + unit, radius + unit);
        }
    }

    // current indexes shownPoints; an index out of range draws no ring. For a balance the ring
    // sits at the bar's value, not at its running sum.
    if (current && *current >= 0 && *current < points.size()) {
        const TrendPoint &point = points[*current];
        // A focused chart rings the current point solid and 2 units wide; an unfocused one uses a
        // dashed ring 1 unit wide.
        QPen ring(colours.text, focused ? 2 * unit : unit);
        if (!focused)
            ring.setStyle(Qt::DashLine);
        painter.setPen(ring);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(layout.positionOf(point.time, point.value), radius + 3 * unit, radius + 3 * unit);
    }
    painter.restore();
}

TrendsChart::TrendsChart(int number, QWidget *parent)
    : ChartView(parent)
{
    // The number keeps the names of each chart and its series apart within a window.
    setObjectName(QStringLiteral("trendChart%1").arg(number));
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // setContent fills series() by index 0, 1 and 2 as values, erroneous and cumulative, in the
    // order created here.
    new desktop::ChartSeries(QStringLiteral("values%1").arg(number), this);
    new desktop::ChartSeries(QStringLiteral("erroneous%1").arg(number), this);
    new desktop::ChartSeries(QStringLiteral("cumulative%1").arg(number), this);
}

void TrendsChart::setContent(const TrendChartContent &content)
{
    m_content = content;
    // The old current point and cached layout are dropped, because the indexes, scale and heading
    // may all change.
    m_points = shownPoints(content);
    m_current.reset();
    m_layout.reset();
    QList<QPointF> values, erroneous, cumulative;
    const QList<double> sums = cumulativeOf(m_points);
    for (qsizetype i = 0; i < m_points.size(); ++i) {
        const TrendPoint &point = m_points[i];
        (point.erroneous ? erroneous : values) << QPointF(secondsOf(point.time), point.value);
        // For other kinds the cumulative series is replaced with an empty list.
        if (content.item.kind == TrendKind::DailyBalance)
            cumulative << QPointF(secondsOf(point.time), sums[i]);
    }
    const QList<desktop::ChartSeries *> all = series();
    all[0]->replace(values);
    all[1]->replace(erroneous);
    all[2]->replace(cumulative);
    setAccessibleName(trendHeading(content.item));
    update();
}

void TrendsChart::setLabelsWidth(double width)
{
    // Compares exactly, so an unchanged width skips the relayout.
    if (m_labelsWidth == width)
        return;
    m_labelsWidth = width;
    m_layout.reset();
    update();
}

double TrendsChart::labelsWidth() const
{
    // Measures this chart's own labels under its own scale, whatever m_labelsWidth is, so a window
    // can pass the largest to setLabelsWidth.
    return TrendChartLayout::labelsWidthOf(QFontMetricsF(font()), trendValueScale(m_content), locale());
}

void TrendsChart::setCurrent(qsizetype index)
{
    if (m_points.isEmpty())
        return;
    // Clamping keeps arrows at the ends: with 5 points, -1 becomes 0 and 7 becomes 4. The signal
    // is emitted even when the index has not changed.
    index = std::clamp<qsizetype>(index, 0, m_points.size() - 1);
    m_current = index;
    update();
    emit currentChanged(m_points[index]);
}

const TrendChartLayout &TrendsChart::layout() const
{
    // Built on first use after a reset. The widget rect is inset 4 pixels on the left and top, 6
    // on the right and 2 at the bottom.
    if (!m_layout) {
        m_layout.emplace(QRectF(rect()).adjusted(4, 4, -6, -2), QFontMetricsF(font()), trendHeading(m_content.item),
            m_content.span, trendValueScale(m_content), locale(), m_labelsWidth);
    }
    return *m_layout;
}

QRectF TrendsChart::plotArea() const
{
    return layout().plot();
}

QPointF TrendsChart::positionOf(QPointF values) const
{
    // Reverses secondsOf, rounded to the millisecond and read as UTC.
    return layout().positionOf(
        QDateTime::fromMSecsSinceEpoch(qint64(std::llround(values.x() * 1000)), Qt::UTC), values.y());
}

QSize TrendsChart::sizeHint() const
{
    const QFontMetrics metrics(font());
    // 70 digit widths wide and 11 lines tall; the minimum is 40 digits with the same height, which
    // the fixed vertical policy keeps.
    return { metrics.horizontalAdvance(QLatin1Char('0')) * 70, metrics.height() * 11 };
}

QSize TrendsChart::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    return { metrics.horizontalAdvance(QLatin1Char('0')) * 40, metrics.height() * 11 };
}

void TrendsChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Colours are worked out on every paint, so a change of palette shows at once.
    const TrendChartColours colours = trendChartColours(palette());
    painter.fillRect(rect(), colours.background);
    paintTrendChart(painter, layout(), m_content, colours, m_current, hasFocus());
}

void TrendsChart::keyPressEvent(QKeyEvent *event)
{
    if (m_points.isEmpty()) {
        ChartView::keyPressEvent(event);
        return;
    }
    // -1 stands for no current point.
    const qsizetype at = m_current.value_or(-1);
    switch (event->key()) {
    case Qt::Key_Left:
        // Left with no current point starts from the last point. Right with none gives -1 + 1, the
        // first point.
        setCurrent(m_current ? at - 1 : m_points.size() - 1);
        break;
    case Qt::Key_Right:
        setCurrent(at + 1);
        break;
    case Qt::Key_Home:
        setCurrent(0);
        break;
    case Qt::Key_End:
        setCurrent(m_points.size() - 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter with no current point first selects the last one, so there is always a point to
        // pick.
        if (!m_current)
            setCurrent(m_points.size() - 1);
        emit picked(m_points[*m_current]);
        break;
    default:
        ChartView::keyPressEvent(event);
        return;
    }
    // Handled keys are accepted so they go no further; all other keys went to ChartView above.
    event->accept();
}

void TrendsChart::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_points.isEmpty()) {
        ChartView::mousePressEvent(event);
        return;
    }
    // Takes focus so the arrows go on from the clicked point.
    setFocus(Qt::MouseFocusReason);
    const QPointF at = event->position();
    std::optional<qsizetype> nearest;
    // A point farther than pickReach is never picked. With <= a later point wins a tie.
    double best = pickReach;
    for (qsizetype i = 0; i < m_points.size(); ++i) {
        const QPointF point = layout().positionOf(m_points[i].time, m_points[i].value);
        // A bar is picked anywhere along it; a point near it.
        const double distance = m_content.item.kind == TrendKind::DailyBalance
            ? std::abs(point.x() - at.x())
            : std::hypot(point.x() - at.x(), point.y() - at.y());
        if (distance <= best) {
            best = distance;
            nearest = i;
        }
    }
    // A click away from every point leaves the current point as it was.
    if (!nearest)
        return;
    setCurrent(*nearest);
    emit picked(m_points[*nearest]);
}

void TrendsChart::focusInEvent(QFocusEvent *event)
{
    // A chart reached by the keys is brought into sight in the scroll area that holds it.
    for (QWidget *up = parentWidget(); up; up = up->parentWidget()) {
        // Only the nearest enclosing scroll area is asked, with zero margins.
        if (auto *area = qobject_cast<QScrollArea *>(up)) {
            area->ensureWidgetVisible(this, 0, 0);
            break;
        }
    }
    // Repaints so the current point's ring turns solid.
    update();
    ChartView::focusInEvent(event);
}

void TrendsChart::focusOutEvent(QFocusEvent *event)
{
    // Repaints so the ring turns dashed.
    update();
    ChartView::focusOutEvent(event);
}

} // namespace patients
