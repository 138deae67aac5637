#pragma once

#include "desktop/chart_view.h"
#include "patients/trend_series.h"
#include "patients/windows/trends_chart_layout.h"

#include <QColor>

#include <optional>

class QPainter;
class QPalette;

namespace patients
{

// What one chart of the "Динамика" window shows: an item with its points of the chosen days, on
// the span every chart shares.
struct TrendChartContent {
    TrendItem item;
    TimeSpan span;
    bool showErroneous = false;
};

// The empty state of a chart.
inline constexpr char noValuesText[] = "Нет значений за выбранные дни";

// The colours a chart draws with, from the palette it is drawn in: its text and lines read on its
// background in a light and a dark palette alike.
struct TrendChartColours {
    QColor background;
    QColor text;
    QColor grid;
    QColor band; // the plausible range
    QColor line; // the values and their points
    QColor erroneous; // the hollow marks of erroneous values
    QColor positive; // a day's balance above zero
    QColor negative; // below zero
    QColor cumulative; // the balance over the stay
};
TrendChartColours trendChartColours(const QPalette &palette);

// The points a chart shows and a user moves between, in time order: the values not marked
// erroneous, and the erroneous too when they are asked for.
QList<TrendPoint> shownPoints(const TrendChartContent &content);

// The cumulative balance at each of a daily balance's points.
QList<double> cumulativeOf(const QList<TrendPoint> &points);

// The value axis of CONTENT: its shown values (with the cumulative balance and zero for the
// daily balance, the plausible range where it lies close to them).
ValueScale trendValueScale(const TrendChartContent &content);

// The heading of a chart: its title and unit ("Масса тела, кг").
QString trendHeading(const TrendItem &item);

// Draws CONTENT as LAYOUT places it: the plausible range shaded, the grid, the axes and their
// labels, the values joined by lines (a day's balance as a bar, the cumulative balance as a
// line), erroneous values as hollow marks when asked, the point CURRENT (an index in
// shownPoints) ringed, or noValuesText when nothing is shown. For the screen and the printed
// page alike.
void paintTrendChart(QPainter &painter, const TrendChartLayout &layout, const TrendChartContent &content,
    const TrendChartColours &colours, std::optional<qsizetype> current = std::nullopt, bool focused = false);

// One chart of the "Динамика" window, named trendChartN (N from 1, top down), its series valuesN
// (the shown values, x in seconds since 1970 UTC) and, as asked, erroneousN or, for the daily
// balance, cumulativeN. The left and right arrows (Home, End) move between its points; a click
// on a point or Enter picks it.
class TrendsChart : public desktop::ChartView
{
    Q_OBJECT

public:
    TrendsChart(int number, QWidget *parent = nullptr);

    void setContent(const TrendChartContent &content);
    // The least width of the value axis' labels (TrendChartLayout), the same for every chart of
    // a window.
    void setLabelsWidth(double width);
    // The width this chart's own labels need.
    double labelsWidth() const;
    const TrendChartContent &content() const { return m_content; }
    const QList<TrendPoint> &points() const { return m_points; }
    std::optional<qsizetype> current() const { return m_current; }
    void setCurrent(qsizetype index);

    QRectF plotArea() const override;
    QPointF positionOf(QPointF values) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The point the arrows or a click moved to.
    void currentChanged(const patients::TrendPoint &point);
    // The point clicked, or the current one at Enter.
    void picked(const patients::TrendPoint &point);

protected:
    void forgetLayout() override { m_layout.reset(); }
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    const TrendChartLayout &layout() const;

    TrendChartContent m_content;
    QList<TrendPoint> m_points;
    std::optional<qsizetype> m_current;
    double m_labelsWidth = 0;
    mutable std::optional<TrendChartLayout> m_layout;
};

} // namespace patients
