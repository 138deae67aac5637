/*
 * Maps a time span and a value range to pixels for one trend chart, and places its axes, ticks and
 * labels. timeSpanOf and timeSpanOfDays build the span, valueScaleOf picks round value ticks, and
 * the TrendChartLayout constructor sizes the plot from the font and the widths of the labels
 * before setting out the value labels and the time ticks. xOf, yOf and positionOf then map data
 * into that plot. Time ticks are counted in local time, so they fall on midnights and round hours.
 */
#include "patients/windows/trends_chart_layout.h"

#include <QFontMetricsF>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace patients
{

namespace
{

// Counted in seconds, the unit of secsTo and addSecs.
constexpr qint64 hour = 3600;
constexpr qint64 day = 24 * hour;

// The round steps of a time axis, shortest first.
constexpr qint64 timeSteps[] = { 15 * 60, 30 * 60, hour, 2 * hour, 3 * hour, 6 * hour, 12 * hour, day, 2 * day, 7 * day,
    14 * day, 28 * day, 91 * day };

// The regional short date without its year: "dd.MM" of "dd.MM.yyyy".
QString dayMonthFormat(const QLocale &locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // Strips a trailing year and the separators before it: "dd.MM.yyyy" gives "dd.MM".
    format.remove(QRegularExpression(QStringLiteral("[^dM]*y+$")));
    // Strips a leading year and the separator after it: "yyyy-MM-dd" gives "MM-dd".
    format.remove(QRegularExpression(QStringLiteral("^y+[^dM]*")));
    return format;
}

// The first tick of STEP at or after FROM: on local midnights and the round hours after them,
// or on every STEP-th local day counted from a fixed day, so that a tick keeps its day when
// the span moves.
QDateTime firstTick(const QDateTime &from, qint64 step)
{
    const QDateTime local = from.toLocalTime();
    if (step < day) {
        QDateTime tick(local.date(), QTime(0, 0));
        // Jumps near the target in whole steps from midnight, and the loop steps past any
        // remainder. From 10:20 with an hour step this gives 10:00, then 11:00.
        const qint64 steps = std::max<qint64>(0, tick.secsTo(local) / step);
        tick = tick.addSecs(steps * step);
        while (tick < local)
            tick = tick.addSecs(step);
        return tick;
    }
    const qint64 days = step / day;
    QDate date = local.date();
    // Counting by Julian day puts multi-day ticks on the same dates whichever span is shown.
    while (date.toJulianDay() % days != 0 || QDateTime(date, QTime(0, 0)) < local)
        date = date.addDays(1);
    return QDateTime(date, QTime(0, 0));
}

QDateTime nextTick(const QDateTime &tick, qint64 step)
{
    if (step < day)
        return tick.addSecs(step);
    // Whole local days, whatever a change of the clocks does to their length.
    return QDateTime(tick.date().addDays(step / day), QTime(0, 0));
}

} // namespace

TimeSpan timeSpanOf(const QList<QDateTime> &times)
{
    if (times.isEmpty())
        return {};
    const auto [first, last] = std::minmax_element(times.begin(), times.end());
    const qint64 length = first->secsTo(*last);
    // Adds 5% of the length on each side, at least 15 minutes, or an hour when all times lie
    // within a minute. Ten days get 12 hours on each side.
    const qint64 room = std::max<qint64>(length / 20, length < 60 ? hour : 15 * 60);
    return { first->toUTC().addSecs(-room), last->toUTC().addSecs(room) };
}

TimeSpan timeSpanOfDays(const QDate &first, const QDate &last)
{
    // Whole local days, from the first midnight to the midnight after the last day, given in UTC.
    return { QDateTime(first, QTime(0, 0)).toUTC(), QDateTime(last.addDays(1), QTime(0, 0)).toUTC() };
}

ValueScale valueScaleOf(double lowest, double highest, int most)
{
    if (highest < lowest)
        std::swap(lowest, highest);
    // A flat range is widened by 10% of its size, at least 1: 50 to 50 becomes 45 to 55.
    if (highest - lowest < 1e-9 * std::max(1.0, std::abs(highest))) {
        const double room = std::max(std::abs(highest) * 0.1, 1.0);
        lowest -= room;
        highest += room;
    }
    // The rough step is rounded up to 1, 2, 2.5, 5 or 10 times a power of ten. With 0 to 7 and
    // most 5, rough is 1.4, so the step is 2 and the ticks are 0 to 8.
    const double rough = (highest - lowest) / std::max(1, most);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power * 10;
    for (const double factor : { 1.0, 2.0, 2.5, 5.0, 10.0 }) {
        if (factor * power >= rough) {
            step = factor * power;
            break;
        }
    }
    ValueScale scale;
    // The epsilons stop a bound lying on a multiple of the step from being pushed a whole step
    // outward by rounding error.
    const double first = std::floor(lowest / step + 1e-9);
    const double last = std::ceil(highest / step - 1e-9);
    scale.low = first * step;
    scale.high = last * step;
    // The half added to last absorbs floating error in the count.
    for (double k = first; k <= last + 0.5; ++k) {
        // Counted from zero, so that a tick is a round number and no sum of steps drifts.
        const double tick = k * step;
        // Turns -0.0 into 0 so no label reads as a negative zero.
        scale.ticks << (tick == 0 ? 0.0 : tick);
    }
    return scale;
}

QString chartValueText(double value, const QLocale &locale)
{
    QLocale shown = locale;
    shown.setNumberOptions(QLocale::OmitGroupSeparator);
    // Up to 10 significant digits and no group separators, so ticks stay short.
    return shown.toString(value, 'g', 10);
}

double TrendChartLayout::labelsWidthOf(const QFontMetricsF &metrics, const ValueScale &scale, const QLocale &locale)
{
    double widest = 0;
    for (const double tick : scale.ticks)
        widest = std::max(widest, desktop::chartTextBox(metrics, chartValueText(tick, locale)).width());
    return widest;
}

TrendChartLayout::TrendChartLayout(const QRectF &room, const QFontMetricsF &metrics, const QString &heading,
    const TimeSpan &span, const ValueScale &scale, const QLocale &locale, double labelsWidth,
    desktop::LabelPlacement placement)
    : m_span(span)
    , m_scale(scale)
{
    const double textHeight = desktop::chartTextBox(metrics, QStringLiteral("0")).height();
    m_unit = std::max(1.0, std::floor(metrics.height() / 14));
    const double tickLength = this->tickLength();
    const double labelPadding = 2 * m_unit;
    m_heading = { heading, QRectF(room.topLeft(), desktop::chartTextBox(metrics, heading)), true };

    QStringList valueTexts;
    for (const double tick : scale.ticks)
        valueTexts << chartValueText(tick, locale);
    // Takes the shared width when it is larger, so every chart of a window starts its plot at the
    // same x.
    const double widestValue = std::max(labelsWidth, labelsWidthOf(metrics, scale, locale));
    const QString dateFormat = dayMonthFormat(locale);
    const QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
    const double dateWidth = desktop::chartTextBox(metrics, QDate(2026, 12, 28).toString(dateFormat)).width();
    const double timeWidth = desktop::chartTextBox(metrics, QTime(23, 58).toString(timeFormat)).width();

    // The top label, centred on the plot's top, stands clear below the heading.
    const double top = room.top() + textHeight * 1.5 + desktop::valueAxisLeastOverhang(metrics);
    const double bottom = room.bottom() - tickLength - textHeight;
    const double left = room.left() + widestValue + labelPadding + tickLength;
    // Leaves half a label's width so a centred label at the right edge still fits.
    const double right = room.right() - std::max(dateWidth, timeWidth) / 2;
    m_plot = QRectF(QPointF(left, top), QPointF(std::max(left + 1, right), std::max(top + 1, bottom)));
    if (placement == desktop::LabelPlacement::WholePixels)
        m_plot = QRectF(m_plot.toRect());

    for (const double tick : scale.ticks)
        m_valueTicks << yOf(tick);
    m_valueLabels = desktop::valueAxisLabels(metrics, valueTexts, m_valueTicks, m_plot.left() - tickLength,
        labelPadding, room.top() + textHeight, m_plot.bottom() + textHeight / 2, placement);

    // A missing or empty span leaves the chart without time ticks.
    if (!span.from.isValid() || !span.to.isValid() || span.from >= span.to)
        return;
    const double seconds = double(span.from.secsTo(span.to));
    m_timeStep = timeSteps[std::size(timeSteps) - 1];
    for (const qint64 step : timeSteps) {
        const double widest = step < day ? std::max(dateWidth, timeWidth) : dateWidth;
        // Picks the shortest step whose spacing fits a label plus padding on both sides, else the
        // longest step. With labels 40 pixels wide and a unit of 1, a step needs 44 pixels.
        if (m_plot.width() * double(step) / seconds >= widest + 2 * labelPadding) {
            m_timeStep = step;
            break;
        }
    }
    double shownRight = -1e300;
    for (QDateTime tick = firstTick(span.from, m_timeStep); tick <= span.to; tick = nextTick(tick, m_timeStep)) {
        const double x = xOf(tick);
        m_timeTicks << x;
        const QDateTime local = tick.toLocalTime();
        // Midnights show the date and other ticks show the time.
        const QString text
            = local.time() == QTime(0, 0) ? local.date().toString(dateFormat) : local.time().toString(timeFormat);
        const QSizeF box = desktop::chartTextBox(metrics, text);
        QPointF topLeft(x - box.width() / 2, m_plot.bottom() + tickLength);
        if (placement == desktop::LabelPlacement::WholePixels)
            topLeft = topLeft.toPoint();
        // A label is shown only inside the room, with one pixel of slack, and clear of the last
        // shown label by the padding. A hidden label keeps its tick.
        const bool shown = topLeft.x() >= room.left() - 1 && topLeft.x() + box.width() <= room.right() + 1
            && topLeft.x() >= shownRight + labelPadding;
        if (shown)
            shownRight = topLeft.x() + box.width();
        m_timeLabels << desktop::ChartLabel { text, QRectF(topLeft, box), shown };
    }
}

double TrendChartLayout::xOf(const QDateTime &time) const
{
    const double seconds = double(m_span.from.secsTo(m_span.to));
    // A zero or negative span puts every time at the centre of the plot.
    if (seconds <= 0)
        return m_plot.center().x();
    // Measured in milliseconds, so points within the same second still fall apart.
    return m_plot.left() + m_plot.width() * double(m_span.from.msecsTo(time)) / 1000.0 / seconds;
}

double TrendChartLayout::yOf(double value) const
{
    const double range = m_scale.high - m_scale.low;
    // A collapsed scale puts every value at the middle height of the plot.
    if (range <= 0)
        return m_plot.center().y();
    return m_plot.bottom() - m_plot.height() * (value - m_scale.low) / range;
}

QPointF TrendChartLayout::positionOf(const QDateTime &time, double value) const
{
    return { xOf(time), yOf(value) };
}

} // namespace patients
