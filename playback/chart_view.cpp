/*
 * A series is a child object of its view that holds a list of points and a visibility flag; each
 * change repaints the parent view, and the view finds its series among its direct children.
 */
#include "playback/chart_view.h"

namespace playback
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

void ChartSeries::changed()
{
    static_cast<ChartView *>(parent())->update();
}

QList<ChartSeries *> ChartView::series() const
{
    return findChildren<ChartSeries *>(Qt::FindDirectChildrenOnly);
}

} // namespace playback
