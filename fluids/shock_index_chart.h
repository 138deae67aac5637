#pragma once

#include "desktop/chart_view.h"
#include "fluids/shock_index_chart_layout.h"

#include <QList>
#include <QPixmap>
#include <QPointF>

#include <optional>

// The shock-index chart (Chart2): heart rate across, systolic pressure up, the picked point
// (Series1) and the two dotted guide lines (Series2 vertical, Series3 horizontal). It only
// draws and converts positions; the window decides what a move or a click does.
class ShockIndexChart : public desktop::ChartView
{
    Q_OBJECT

public:
    explicit ShockIndexChart(QWidget *parent = nullptr);

    QRectF plotArea() const override;
    QPointF positionOf(QPointF values) const override;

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
    void paintEvent(QPaintEvent *event) override;
    void forgetLayout() override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    const ShockIndexChartLayout &chartLayout() const;
    // The background, grid, axes and their labels.
    void paintStillLayer(QPainter &painter) const;

    desktop::ChartSeries *m_pickedPoint;
    desktop::ChartSeries *m_verticalGuide;
    desktop::ChartSeries *m_horizontalGuide;
    // Laid out on first use after a change of size, font, style or locale.
    mutable std::optional<ShockIndexChartLayout> m_layout;

    // The background, grid, axes and labels as last drawn, and the palette they were drawn with.
    QPixmap m_stillLayer;
    qint64 m_stillLayerPalette = 0;
};
