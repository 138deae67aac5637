#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QWidget>

namespace desktop
{

class ChartView;

// A named series of points on a chart the program draws itself. Scenarios address it as a
// control of its window ("frmHypovolemia.Series1") and read its points; each change
// repaints its chart.
class ChartSeries : public QObject
{
    Q_OBJECT

public:
    ChartSeries(const QString &objectName, ChartView *chart);

    const QList<QPointF> &points() const { return m_points; }
    qsizetype count() const { return m_points.size(); }
    void replace(const QList<QPointF> &points);
    void append(QPointF point);
    void clear();

    // The series' caption, for charts that show one; empty by default.
    const QString &name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

    // The chart the series belongs to and is drawn on.
    ChartView *chart() const;

private:
    void changed();

    QList<QPointF> m_points;
    QString m_name;
    bool m_visible = true;
};

// A chart widget that draws its series itself: it says where its plotting rectangle lies
// and where a point of axis values falls, so that scenarios can read it and point at it.
// Its series are its ChartSeries children, in the order they were made.
class ChartView : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // The plotting rectangle in pixels of this widget, fractions kept.
    virtual QRectF plotArea() const = 0;
    // The position in pixels of this widget of the point with the axis values VALUES,
    // fractions kept.
    virtual QPointF positionOf(QPointF values) const = 0;

    QList<ChartSeries *> series() const;

protected:
    // What the chart laid out for its size, font, style and locale no longer holds: one of
    // them changed. A chart that keeps its layout lays itself out again when next asked.
    virtual void forgetLayout() { }

    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
};

} // namespace desktop
