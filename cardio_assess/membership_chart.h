#pragma once

#include "class_membership.h"

#include <QtCharts/QChartView>

class QBarSet;

// The bar chart of the four class memberships: fixed axes, lime-green cylinders, each bar
// marked with its value.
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
    QBarSet *bars_;
};
