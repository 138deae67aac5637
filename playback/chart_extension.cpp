#include "playback/charts.h"

#include "playback/extension.h"
#include "playback/playback_error.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QXYSeries>

namespace playback
{

namespace
{

// Numbers as a chart's points are printed: C locale, up to 10 significant digits.
QString number(double value)
{
    return QString::number(value, 'g', 10);
}

QChartView *viewOf(const QAbstractSeries *series)
{
    const QChart *chart = series->chart();
    if (!chart || !chart->scene())
        return nullptr;
    const QList<QGraphicsView *> views = chart->scene()->views();
    for (QGraphicsView *view : views) {
        if (auto *chartView = qobject_cast<QChartView *>(view))
            return chartView;
    }
    return nullptr;
}

// A point of the chart's own coordinates in pixels of the chart view, fractions kept.
QPointF viewPosition(const QChartView *view, QPointF chartPoint)
{
    const QPointF scenePoint = view->chart()->mapToScene(chartPoint);
    const QPointF viewportPoint = view->viewportTransform().map(scenePoint);
    return view->viewport()->mapTo(view, viewportPoint);
}

QString pointsOf(const QAbstractSeries *series)
{
    const auto *xy = qobject_cast<const QXYSeries *>(series);
    if (!xy)
        return QString();
    QStringList pairs;
    const QList<QPointF> points = xy->points();
    for (const QPointF &point : points)
        pairs << number(point.x()) + u',' + number(point.y());
    return pairs.join(u';');
}

std::optional<QString> readView(const QChartView *view, const QString &property)
{
    if (property == QLatin1String("points")) {
        QStringList series;
        const QList<QAbstractSeries *> all = view->chart()->series();
        for (const QAbstractSeries *one : all)
            series << pointsOf(one);
        return series.join(QStringLiteral(" / "));
    }
    if (property == QLatin1String("plotarea")) {
        const QRectF area = view->chart()->plotArea();
        const QPointF topLeft = viewPosition(view, area.topLeft());
        const QPointF bottomRight = viewPosition(view, area.bottomRight());
        return QStringList { number(topLeft.x()), number(topLeft.y()), number(bottomRight.x()),
            number(bottomRight.y()) }
            .join(u',');
    }
    return std::nullopt; // enabled, visible, colours: as for any widget
}

std::optional<QString> readSeries(const QAbstractSeries *series, const QString &property)
{
    if (property.isEmpty())
        return series->name();
    if (property == QLatin1String("visible"))
        return series->isVisible() ? QStringLiteral("yes") : QStringLiteral("no");
    if (property == QLatin1String("points")) {
        if (!qobject_cast<const QXYSeries *>(series))
            fail(QStringLiteral("the series %1 has no points to list").arg(series->objectName()));
        return pointsOf(series);
    }
    fail(QStringLiteral("a chart series has no :%1 (it has :points and :visible)").arg(property));
}

class ChartExtension : public Extension
{
public:
    QList<QObject *> findControls(QWidget *window, const QString &name) const override
    {
        QList<QObject *> found;
        const QList<QChartView *> views = window->findChildren<QChartView *>();
        for (const QChartView *view : views) {
            if (view->window() != window)
                continue;
            const QList<QAbstractSeries *> series = view->chart()->series();
            for (QAbstractSeries *one : series) {
                if (one->objectName() == name)
                    found << one;
            }
        }
        return found;
    }

    std::optional<QString> read(QObject *control, const QString &property) const override
    {
        if (const auto *view = qobject_cast<const QChartView *>(control))
            return readView(view, property);
        if (const auto *series = qobject_cast<const QAbstractSeries *>(control))
            return readSeries(series, property);
        return std::nullopt;
    }

    QWidget *drawingWidget(QObject *control) const override
    {
        const auto *series = qobject_cast<const QAbstractSeries *>(control);
        return series ? viewOf(series) : nullptr;
    }

    std::optional<QPointF> positionOfValues(QObject *control, QPointF values) const override
    {
        QChartView *view = qobject_cast<QChartView *>(control);
        auto *series = qobject_cast<QAbstractSeries *>(control);
        if (series)
            view = viewOf(series);
        if (!view)
            return std::nullopt;
        return viewPosition(view, view->chart()->mapToPosition(values, series));
    }
};

} // namespace

void enableCharts()
{
    addExtensionOnce<ChartExtension>();
}

} // namespace playback
