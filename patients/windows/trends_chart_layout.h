#pragma once

#include "desktop/chart_axis.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QPointF>
#include <QRectF>
#include <QString>

class QFontMetricsF;

namespace patients
{

// The stretch of time every chart of the "Динамика" window shares (UTC).
struct TimeSpan {
    QDateTime from;
    QDateTime to;
};

// The span that shows TIMES: from the first to the last with a twentieth of it as room on
// either side, and at least an hour either side of a single time (or of times that are one).
// An invalid span for no time.
TimeSpan timeSpanOf(const QList<QDateTime> &times);

// The span of the local days FIRST to LAST, both whole.
TimeSpan timeSpanOfDays(const QDate &first, const QDate &last);

// The values a value axis shows: LOWEST and HIGHEST widened to round numbers, with the round
// values between them at which its labels stand (at most about MOST of them).
struct ValueScale {
    double low = 0;
    double high = 1;
    QList<double> ticks;
};
ValueScale valueScaleOf(double lowest, double highest, int most = 5);

// Where everything of one chart of a course lies in ROOM: its heading at the top, the value
// axis at the left with its labels laid out by the kit's one value axis (desktop/chart_axis),
// the time axis at the bottom with a label at each tick of a round step (an hour, six, a day,
// a week...) chosen so that no two labels touch, and the plot between them.
class TrendChartLayout
{
public:
    // LABELS_WIDTH is the least room the value axis' labels take: the widest label of every chart
    // stacked with this one, so that their plots line up and a time falls at one x in all.
    TrendChartLayout(const QRectF &room, const QFontMetricsF &metrics, const QString &heading, const TimeSpan &span,
        const ValueScale &scale, const QLocale &locale, double labelsWidth = 0,
        desktop::LabelPlacement placement = desktop::LabelPlacement::WholePixels);

    // The width of the widest value label of SCALE, its box's room included.
    static double labelsWidthOf(const QFontMetricsF &metrics, const ValueScale &scale, const QLocale &locale);

    QRectF plot() const { return m_plot; }
    const desktop::ChartLabel &heading() const { return m_heading; }
    // The value axis: its labels and the heights of their ticks.
    const QList<desktop::ChartLabel> &valueLabels() const { return m_valueLabels; }
    const QList<double> &valueTicks() const { return m_valueTicks; }
    // The time axis: the x of each tick and its label.
    const QList<double> &timeTicks() const { return m_timeTicks; }
    const QList<desktop::ChartLabel> &timeLabels() const { return m_timeLabels; }
    // The step between time ticks, in seconds.
    qint64 timeStep() const { return m_timeStep; }

    const TimeSpan &span() const { return m_span; }
    const ValueScale &scale() const { return m_scale; }

    // The position of VALUE at TIME, fractions kept; and the position of a time or value alone.
    QPointF positionOf(const QDateTime &time, double value) const;
    double xOf(const QDateTime &time) const;
    double yOf(double value) const;

    // A line's width: a pixel on a screen, the same share of the font's height on a page.
    double unit() const { return m_unit; }
    double tickLength() const { return 4 * m_unit; }

private:
    QRectF m_plot;
    desktop::ChartLabel m_heading;
    QList<desktop::ChartLabel> m_valueLabels;
    QList<double> m_valueTicks;
    QList<double> m_timeTicks;
    QList<desktop::ChartLabel> m_timeLabels;
    qint64 m_timeStep = 3600;
    double m_unit = 1;
    TimeSpan m_span;
    ValueScale m_scale;
};

// A value as a chart's axis or its picked point writes it: in the regional format, without
// needless digits.
QString chartValueText(double value, const QLocale &locale);

} // namespace patients
