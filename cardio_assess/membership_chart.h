#pragma once

#include "class_membership.h"

#include <QtCharts/QChartView>

class QLineSeries;

// The bar chart of the four class memberships on fixed axes. The series holds the bars as
// points (class, membership); the view draws each point as a lime-green cylinder from the
// axis up to it, marked with its value.
class MembershipChart : public QChartView
{
    Q_OBJECT

public:
    explicit MembershipChart(QWidget *parent = nullptr);

    void showMemberships(const Memberships &memberships);
    void removeBars();

protected:
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    void drawBar(QPainter &painter, const QPointF &bar) const;

    QLineSeries *m_bars;
};
