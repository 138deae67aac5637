#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QFontMetricsF;

namespace desktop
{

// The value axis of a chart the program draws itself, written once for every chart: an
// upright line left of the plot with its labels left of it, placed from the bottom up.

// A text on a chart, placed by its box; a label left out is not drawn.
struct ChartLabel {
    QString text;
    QRectF box;
    bool shown = true;
};

// A text's box: its advance and the rounded-up height of its font, with a pixel of room on
// every side.
QSizeF chartTextBox(const QFontMetricsF &metrics, const QString &text);

// How far the plot keeps from the top and the bottom of the room the axes may use, however
// short the labels: clear of half an ellipsis ("..."), as half its box's height and a
// pixel, halved.
double valueAxisLeastOverhang(const QFontMetricsF &metrics);

// Where a label's box lies: on whole pixels on a screen, where a text between two pixels
// blurs; exactly where it falls on a page, whose fine dots would move it by a fraction of
// one when rounded.
enum class LabelPlacement { WholePixels, Exact };

// The labels TEXTS at the heights AT (from the bottom up), right-aligned PADDING left of the
// axis line at AXIS_X, each centred on its height and placed as PLACEMENT says. A label whose
// box would reach onto the label shown below it, or lie more than a pixel beyond TOP or
// BOTTOM, is left out.
QList<ChartLabel> valueAxisLabels(const QFontMetricsF &metrics, const QStringList &texts, const QList<double> &at,
    double axisX, double padding, double top, double bottom, LabelPlacement placement = LabelPlacement::WholePixels);

} // namespace desktop
