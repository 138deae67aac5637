#pragma once

#include "class_membership.h"

#include <QMargins>
#include <QtCharts/QChartView>

class QLineSeries;
class QValueAxis;

// The bar chart of the four class memberships on fixed axes, drawn in three dimensions:
// the axes stand at the front, a box of walls and floor recedes behind them, and each bar
// is a lime-green cylinder standing on the floor. The series holds the bars as points
// (class, membership); the view draws each point as a cylinder from the floor up to it,
// marked with its value.
class MembershipChart : public QChartView
{
    Q_OBJECT

public:
    explicit MembershipChart(QWidget *parent = nullptr);

    void showMemberships(const Memberships &memberships);
    void removeBars();

    // How far the back of the box is drawn right of and above its front, in pixels.
    int depthShift() const { return m_depthShift; }

protected:
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    struct Box;

    void makeRoomForDepth(const QRectF &plotArea);
    Box box() const;
    void drawWalls(QPainter &painter, const Box &box) const;
    void drawBar(QPainter &painter, const Box &box, const QPointF &bar) const;

    QLineSeries *m_bars;
    QValueAxis *m_classes;
    QValueAxis *m_membership;
    QMargins m_flatMargins;
    QMargins m_extraRoom;
    int m_depthShift = 0;
};
