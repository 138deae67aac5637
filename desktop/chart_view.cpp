/*
 * Keeps a chart's series as its QObject children and repaints the chart whenever one changes. The
 * chart drops its layout on a resize, font, style or locale change, before the base class handles
 * the event.
 */
#include "desktop/chart_view.h"

#include <QEvent>

namespace desktop
{

ChartSeries::ChartSeries(const QString &objectName, ChartView *chart)
    : QObject(chart)
{
    setObjectName(objectName);
}

void ChartSeries::replace(const QList<QPointF> &points)
{
    m_points = points;
    changed();
}

void ChartSeries::append(QPointF point)
{
    m_points.append(point);
    changed();
}

void ChartSeries::clear()
{
    m_points.clear();
    changed();
}

void ChartSeries::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    changed();
}

ChartView *ChartSeries::chart() const
{
    // The constructor makes the chart the series' parent, which this cast relies on.
    return static_cast<ChartView *>(parent());
}

void ChartSeries::changed()
{
    // update() only schedules a paint, so several changes made in a row end in one repaint.
    chart()->update();
}

QList<ChartSeries *> ChartView::series() const
{
    return findChildren<ChartSeries *>(Qt::FindDirectChildrenOnly);
}

void ChartView::resizeEvent(QResizeEvent *event)
{
    forgetLayout();
    QWidget::resizeEvent(event);
}

void ChartView::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LocaleChange:
        forgetLayout();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

} // namespace desktop
