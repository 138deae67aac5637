/*
 * Draws the membership bar chart of the report in millimetres through PageCanvas. Plot reserves
 * label margins inside the given area and maps a class number to x and a membership to y within
 * what is left. paintGridAndAxes lays the grey grid lines, the value labels, the axes and the
 * class numbers. paintBar then draws one shaded cylinder per class, with its value above it.
 * paintReportChart whitens the area, draws the grid first so the bars cover it, and restores the
 * painter's state at the end.
 */
#include "report_chart.h"

#include "cylinder_shading.h"
#include "desktop/chart_axis.h"
#include "number_rules.h"
#include "page_canvas.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

#include <algorithm>

namespace
{

constexpr double firstClass = classAxisFrom;
constexpr double lastClass = classAxisTo;
// Each bar covers 0.6 of a class unit, which leaves a 0.4 unit gap between neighbouring bars.
constexpr double barWidthInClasses = 0.6;
constexpr int membershipSteps = 5; // 0, 0.2, ... 1

// Millimetres of the area kept for the labels around the plot.
constexpr double leftLabels = 9;
constexpr double labelPadding = 1; // between a value's label and the axis line
constexpr double bottomLabels = 11;
constexpr double topMarks = 5;
constexpr double rightSpace = 2;

class Plot
{
public:
    // The plot is the area less its label margins: a 91 × 65 mm area gives a plot 80 mm wide (91 −
    // 9 − 2) and 49 mm high (65 − 5 − 11).
    explicit Plot(const QRectF &area)
        : area_(area)
        , rect_(area.left() + leftLabels, area.top() + topMarks, area.width() - leftLabels - rightSpace,
              area.height() - topMarks - bottomLabels)
    {
    }
    const QRectF &area() const { return area_; }
    const QRectF &rect() const { return rect_; }
    double x(double classValue) const
    {
        // Linear: firstClass maps to the plot's left edge and lastClass to its right edge.
        return rect_.left() + (classValue - firstClass) / (lastClass - firstClass) * rect_.width();
    }
    // Page y grows downward, so membership 1 lands on the top edge. Values outside 0..1 are
    // clamped onto an edge.
    double y(double membership) const { return rect_.bottom() - std::clamp(membership, 0.0, 1.0) * rect_.height(); }

private:
    QRectF area_;
    QRectF rect_;
};

void paintGridAndAxes(PageCanvas &canvas, const Plot &plot, const QLocale &locale)
{
    QPainter &painter = canvas.painter();
    const QRectF &rect = plot.rect();
    canvas.setFont(8);
    QStringList texts;
    QList<double> at;
    // Label texts and positions are gathered first and converted to device dots, because the label
    // helper takes dot coordinates.
    for (int step = 0; step <= membershipSteps; ++step) {
        const double membership = double(step) / membershipSteps;
        texts << markText(membership, locale);
        at << canvas.dots(plot.y(membership));
    }
    // A page's dots are too fine for a label to need whole ones: the labels stay exactly where
    // they fall, at any resolution.
    const QList<desktop::ChartLabel> labels = desktop::valueAxisLabels(QFontMetricsF(painter.font(), painter.device()),
        texts, at, canvas.dots(rect.left()), canvas.dots(labelPadding), canvas.dots(plot.area().top()),
        canvas.dots(plot.area().bottom()), desktop::LabelPlacement::Exact);
    // labels[step] belongs to the grid line of the same step; a label the helper marks as not
    // shown is skipped, but its grid line is still drawn.
    for (int step = 0; step <= membershipSteps; ++step) {
        const double y = plot.y(double(step) / membershipSteps);
        painter.setPen(QPen(QColor(200, 200, 200), canvas.dots(0.1)));
        painter.drawLine(canvas.point(rect.left(), y), canvas.point(rect.right(), y));
        // The pen goes back to black after the grey grid pen so the label text is not drawn grey.
        painter.setPen(Qt::black);
        if (labels[step].shown)
            painter.drawText(labels[step].box, Qt::AlignRight | Qt::AlignVCenter, labels[step].text);
    }
    canvas.line(rect.left(), rect.top(), rect.left(), rect.bottom());
    canvas.line(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    painter.setPen(Qt::black);
    for (int classNumber = 1; classNumber <= adaptationClassCount; ++classNumber) {
        const double x = plot.x(classNumber);
        // A 10 mm box centred on the class's x, starting 0.5 mm under the axis.
        canvas.text(
            QRectF(x - 5, rect.bottom() + 0.5, 10, 4), Qt::AlignHCenter | Qt::AlignTop, QString::number(classNumber));
    }
    canvas.text(QRectF(rect.left(), rect.bottom() + 5, rect.width(), 5), Qt::AlignHCenter | Qt::AlignTop,
        QStringLiteral("Классы"));
}

void paintBar(PageCanvas &canvas, const Plot &plot, int classNumber, double membership, const QLocale &locale)
{
    QPainter &painter = canvas.painter();
    const double halfWidth = barWidthInClasses / 2;
    const double left = plot.x(classNumber - halfWidth);
    const double right = plot.x(classNumber + halfWidth);
    const double top = plot.y(membership);
    const double bottom = plot.y(0);
    const double capHeight = 1.6; // the ellipse that closes the cylinder, in millimetres

    // A zero membership gives no height, so no body or cap is drawn, but the value label below
    // still appears on the axis.
    if (bottom - top > 0) {
        const QRectF body = canvas.rect(left, top, right - left, bottom - top);
        painter.setPen(Qt::NoPen);
        // The body has no outline; the cap ellipse is centred on the bar's top edge, half above it
        // and half below.
        painter.setBrush(cylinderShading(body.left(), body.right()));
        painter.drawRect(body);
        painter.setBrush(barColour.lighter(120));
        painter.setPen(QPen(barColour.darker(200), canvas.dots(0.1)));
        painter.drawEllipse(canvas.rect(left, top - capHeight / 2, right - left, capHeight));
    }
    painter.setPen(Qt::black);
    canvas.setFont(8);
    // The label box is 8 mm wider than the bar and bottom-aligned 0.5 mm above the top of the cap.
    canvas.text(QRectF(left - 4, top - capHeight / 2 - 4.5, right - left + 8, 4), Qt::AlignHCenter | Qt::AlignBottom,
        markText(membership, locale));
}

} // namespace

void paintReportChart(PageCanvas &canvas, const QRectF &area, const Memberships &memberships, const QLocale &locale)
{
    QPainter &painter = canvas.painter();
    // Saved and restored so that the pens, brushes and fonts set below do not carry over to the
    // rest of the page.
    painter.save();
    painter.fillRect(canvas.rect(area), Qt::white);
    const Plot plot(area);
    paintGridAndAxes(canvas, plot, locale);
    for (int classNumber = 1; classNumber <= adaptationClassCount; ++classNumber)
        paintBar(canvas, plot, classNumber, memberships[classNumber - 1], locale);
    painter.restore();
}
