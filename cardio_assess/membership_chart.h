#pragma once

#include "class_membership.h"
#include "membership_chart_layout.h"

#include "desktop/chart_view.h"

#include <optional>

// The bar chart of the four class memberships on fixed axes, drawn in three dimensions:
// the axes stand at the front, a box of walls and floor recedes behind them, and each bar
// is a lime-green cylinder standing on the floor. The series holds the bars as points
// (class, membership); the chart draws each point as a cylinder from the floor up to it,
// marked with its value.
class MembershipChart : public desktop::ChartView
{
    Q_OBJECT

public:
    explicit MembershipChart(QWidget *parent = nullptr);

    void showMemberships(const Memberships &memberships);
    void removeBars();
    // Bars of results whose inputs changed since are drawn grey, as the stale figures beside
    // them are.
    void setStale(bool stale);
    bool isStale() const { return m_stale; }

    // How far the back of the box is drawn right of and above its front, in pixels.
    int depthShift() const { return layout().depthShift; }
    // The texts of the membership axis that are drawn; the others would touch their neighbours.
    QStringList shownMembershipLabels() const;

    QRectF plotArea() const override { return layout().plotArea; }
    QPointF positionOf(QPointF values) const override { return layout().positionOf(values); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void forgetLayout() override;

private:
    const MembershipChartLayout &layout() const;
    void drawAxes(QPainter &painter, const MembershipChartLayout &layout) const;
    void drawWalls(QPainter &painter, const MembershipChartLayout &layout) const;
    void drawBar(QPainter &painter, const MembershipChartLayout &layout, const QPointF &bar) const;

    desktop::ChartSeries *m_bars;
    // Laid out when first asked for after a change of size, font, style or locale.
    mutable std::optional<MembershipChartLayout> m_layout;
    bool m_stale = false;
};
