#pragma once

#include <QChartView>
#include <QList>
#include <QPointF>

class QLineSeries;
class QScatterSeries;

// The shock-index chart (Chart2): heart rate across, systolic pressure up, the picked point
// (Series1) and the two dotted guide lines (Series2 vertical, Series3 horizontal). It only
// draws and converts positions; the window decides what a move or a click does.
class ShockIndexChart : public QChartView
{
    Q_OBJECT

public:
    explicit ShockIndexChart(QWidget *parent = nullptr);

    // Strictly inside the plotting rectangle: a pointer on its border does not count.
    bool isInsidePlot(const QPointF &position) const;
    // Heart rate (x) and systolic pressure (y) at a position in pixels of the chart.
    QPointF axisValuesAt(const QPointF &position) const;

    void setGuideLines(const QList<QPointF> &vertical, const QList<QPointF> &horizontal);
    void clearGuideLines();
    void setPickedPoint(const QPointF &point);

signals:
    void pointerMoved(const QPointF &position);
    void pointerPressed(const QPointF &position);

protected:
    bool event(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QScatterSeries *m_pickedPoint;
    QLineSeries *m_verticalGuide;
    QLineSeries *m_horizontalGuide;
};
