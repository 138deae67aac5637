/*
 * Lets playback work with charts through an Extension that reads a view's points or plot area,
 * reads a series' name, visibility or points, names the view a series draws in, and turns chart
 * values into a position. enableCharts registers it once. For other properties a view returns no
 * value, so reading falls back to the handling for ordinary widgets.
 */
#include "playback/charts.h"

#include "desktop/chart_view.h"
#include "playback/extension.h"
#include "playback/playback_error.h"

namespace playback
{

namespace
{

using desktop::ChartSeries;
using desktop::ChartView;

// Numbers as a chart's points are printed: C locale, up to 10 significant digits.
QString number(double value)
{
    // QString::number ignores the locale, so the decimal point is a dot; 'g' drops trailing zeros,
    // so 2.5 prints as "2.5" and 1e12 as "1e+12".
    return QString::number(value, 'g', 10);
}

QString pointsOf(const ChartSeries *series)
{
    QStringList pairs;
    for (const QPointF &point : series->points())
        pairs << number(point.x()) + u',' + number(point.y());
    // Points (1,2) and (3,4.5) read "1,2;3,4.5"; a view joins its series with " / ".
    return pairs.join(u';');
}

std::optional<QString> readView(const ChartView *view, const QString &property)
{
    if (property == QLatin1String("points")) {
        QStringList series;
        const QList<ChartSeries *> all = view->series();
        for (const ChartSeries *one : all)
            series << pointsOf(one);
        return series.join(QStringLiteral(" / "));
    }
    if (property == QLatin1String("plotarea")) {
        const QRectF area = view->plotArea();
        return QStringList { number(area.left()), number(area.top()), number(area.right()), number(area.bottom()) }
            .join(u',');
    }
    return std::nullopt; // enabled, visible, colours: as for any widget
}

std::optional<QString> readSeries(const ChartSeries *series, const QString &property)
{
    if (property.isEmpty())
        return series->name();
    if (property == QLatin1String("visible"))
        return series->isVisible() ? QStringLiteral("yes") : QStringLiteral("no");
    if (property == QLatin1String("points"))
        return pointsOf(series);
    // Any other property fails instead of returning no value, so a misspelt property of a series
    // is reported.
    fail(QStringLiteral("a chart series has no :%1 (it has :points and :visible)").arg(property));
}

class ChartExtension : public Extension
{
public:
    std::optional<QString> read(QObject *control, const QString &property) const override
    {
        if (const auto *view = qobject_cast<const ChartView *>(control))
            return readView(view, property);
        if (const auto *series = qobject_cast<const ChartSeries *>(control))
            return readSeries(series, property);
        return std::nullopt;
    }

    QWidget *drawingWidget(QObject *control) const override
    {
        const auto *series = qobject_cast<const ChartSeries *>(control);
        return series ? series->chart() : nullptr;
    }

    std::optional<QPointF> positionOfValues(QObject *control, QPointF values) const override
    {
        // A series is placed through the view it belongs to, so a mouse command on a series uses
        // that chart's axes.
        const ChartView *view = qobject_cast<ChartView *>(control);
        if (const auto *series = qobject_cast<const ChartSeries *>(control))
            view = series->chart();
        if (!view)
            return std::nullopt;
        return view->positionOf(values);
    }
};

} // namespace

void enableCharts()
{
    addExtensionOnce<ChartExtension>();
}

} // namespace playback
