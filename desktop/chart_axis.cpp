/*
 * Places a chart's value-axis labels. Each text gets a box from its font's metrics. The labels are
 * walked in the order given, from the bottom up, and each is kept only if it clears the last label
 * kept and stays near the plot's height.
 */
#include "desktop/chart_axis.h"

#include <QFontMetricsF>

#include <cmath>

namespace desktop
{

QSizeF chartTextBox(const QFontMetricsF &metrics, const QString &text)
{
    return { metrics.horizontalAdvance(text) + 2, std::ceil(metrics.height()) + 2 };
}

double valueAxisLeastOverhang(const QFontMetricsF &metrics)
{
    return (chartTextBox(metrics, QStringLiteral("...")).height() / 2 + 1) / 2;
}

QList<ChartLabel> valueAxisLabels(const QFontMetricsF &metrics, const QStringList &texts, const QList<double> &at,
    double axisX, double padding, double top, double bottom, LabelPlacement placement)
{
    QList<ChartLabel> labels;
    // This is the top of the lowest label shown so far. It starts at BOTTOM, so the first label's
    // box must end at or above BOTTOM to be shown.
    double lowestFree = bottom;
    for (qsizetype k = 0; k < texts.size(); ++k) {
        const QSizeF box = chartTextBox(metrics, texts[k]);
        QPointF topLeft(axisX - box.width() - padding, at[k] - box.height() / 2);
        if (placement == LabelPlacement::WholePixels)
            topLeft = topLeft.toPoint();
        // Heights grow downwards, so a label must end at or above the top of the last label shown.
        // For example, a box 15 high centred at 100 has its top at 92.5, which WholePixels rounds
        // to 93, so its box ends at 108.
        const bool shown
            = topLeft.y() + box.height() <= lowestFree && topLeft.y() - 1 <= bottom && topLeft.y() >= top - 1;
        if (shown)
            lowestFree = topLeft.y();
        labels.append({ texts[k], QRectF(topLeft, box), shown });
    }
    return labels;
}

} // namespace desktop
