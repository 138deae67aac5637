#include "fluids/shock_index_chart_layout.h"

#include "fluids/shock_index_pick.h"

#include <QFontMetricsF>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace
{

struct AxisRange {
    double from;
    double lastTick;
    // The share of the plotting rectangle that the range from..lastTick spans: the heart-rate
    // axis ends at 96 % of the width, the pressure axis 5 % of the height below the top. The
    // rest of the rectangle lies beyond the last tick and still reads as values.
    double share;
    const char16_t *title;

    double to() const { return from + (lastTick - from) / share; }
};

constexpr AxisRange heartRate { fluids::heartRateAxis.least, fluids::heartRateAxis.most, 0.96, u"ЧСС [1/мин]" };
// The title's stray "х" is the workbench's own text, kept on purpose.
constexpr AxisRange pressure { fluids::systolicAxis.least, fluids::systolicAxis.most, 0.95,
    u"АД систолическоех [мм. рт.]" };
constexpr double tickInterval = 10;

// Between the background and the axes.
constexpr double innerMargin = 4;
// Between an axis line and its labels, and on either side of an axis title.
constexpr double labelPadding = ShockIndexChartLayout::tickLength;
constexpr double titlePadding = 2;
constexpr double textMargin = ShockIndexChartLayout::textMargin;

const QString ellipsis = QStringLiteral("...");

QSizeF boxOf(const QFontMetricsF &metrics, const QString &text)
{
    return desktop::chartTextBox(metrics, text);
}

// TEXT as it fits ROOM, shortened to a start and "..." when it does not; a TURNED text stands
// upright, its width along the room's height.
QString fitted(const QFontMetricsF &metrics, const QString &text, QSizeF room, bool turned = false)
{
    const auto fits = [&](const QString &candidate) {
        QSizeF box = boxOf(metrics, candidate);
        if (turned)
            box.transpose();
        return box.width() <= room.width() && box.height() <= room.height();
    };
    if (fits(text))
        return text;
    for (qsizetype length = text.size() - 1; length > 0; --length) {
        const QString candidate = text.left(length) + ellipsis;
        if (fits(candidate))
            return candidate;
    }
    return ellipsis;
}

QList<double> tickValues(const AxisRange &range)
{
    QList<double> values;
    const double to = range.to();
    for (double value = range.from; value <= to || qFuzzyCompare(value, to); value += tickInterval)
        values << value;
    return values;
}

QString labelOf(double value)
{
    return QString::number(value, 'f', 0);
}

// Axis rectangles are whole pixels, cut towards zero.
QRectF wholePixels(double left, double top, double width, double height)
{
    return QRectF(QRect(int(left), int(top), int(width), int(height)));
}

} // namespace

ShockIndexChartLayout::ShockIndexChartLayout(QSizeF size, const QFont &font, double edge)
    : m_textFont(font)
{
    m_textFont.setBold(true);
    const QFontMetricsF metrics(m_textFont);
    m_baseline = textMargin + metrics.ascent();

    m_background = QRectF(QPointF(0, 0), size).adjusted(edge, edge, -edge, -edge);
    const QRectF content = m_background.adjusted(innerMargin, innerMargin, -innerMargin, -innerMargin);

    // Each axis asks for room for its labels and title beside the plot, and for half its
    // first and last labels beyond the plot's ends.
    const QList<double> acrossValues = tickValues(heartRate);
    const QSizeF acrossFirst = boxOf(metrics, labelOf(acrossValues.constFirst()));
    const QSizeF acrossLast = boxOf(metrics, labelOf(acrossValues.constLast()));
    const double acrossOverhang = std::max(acrossFirst.width(), acrossLast.width()) / 2;
    const double acrossTitleHeight = boxOf(metrics, QString::fromUtf16(heartRate.title)).height();
    // Labels, padding and title, and a pixel to spare.
    const double bottomHeight
        = std::max(acrossFirst.height(), acrossLast.height()) + labelPadding + acrossTitleHeight + 2 * titlePadding + 1;

    const QList<double> upValues = tickValues(pressure);
    double widestUpLabel = 0;
    for (double value : upValues)
        widestUpLabel = std::max(widestUpLabel, boxOf(metrics, labelOf(value)).width());
    const double upOverhang = std::max(boxOf(metrics, labelOf(upValues.constFirst())).height(),
                                  boxOf(metrics, labelOf(upValues.constLast())).height())
        / 2;
    const double upTitleHeight = boxOf(metrics, QString::fromUtf16(pressure.title)).height();
    // Labels, padding and the upright title, and two pixels to spare.
    const double leftWidth = widestUpLabel + labelPadding + upTitleHeight + 2 * titlePadding + 2;

    // However short the labels, the plot keeps clear of half an ellipsis on every side.
    const QSizeF dots = boxOf(metrics, ellipsis);
    const double leastAcross = (dots.width() / 2 + 1) / 2;
    const double leastUp = desktop::valueAxisLeastOverhang(metrics);

    m_plot = content.adjusted(std::max({ leftWidth, acrossOverhang, leastAcross }), std::max(upOverhang, leastUp),
        -std::max(acrossOverhang, leastAcross), -std::max({ bottomHeight, upOverhang, leastUp }));

    layOutHeartRateAxis(wholePixels(content.left(), m_plot.bottom(), content.width(), bottomHeight));
    // The pressure axis is as tall as the content's bottom lies below the widget's top, so
    // its lowest label may reach a little below the content.
    layOutPressureAxis(wholePixels(m_plot.left() - leftWidth, content.top(), leftWidth, content.bottom()));
}

void ShockIndexChartLayout::layOutHeartRateAxis(QRectF axisRect)
{
    const QFontMetricsF metrics(m_textFont);
    m_heartRateAxisY = axisRect.top();

    double labelRoom = axisRect.height() - labelPadding - 2 * titlePadding;
    const double titleRoom = labelRoom - boxOf(metrics, ellipsis).height();
    m_heartRateTitle.text = fitted(metrics, QString::fromUtf16(heartRate.title), QSizeF(m_plot.width(), titleRoom));
    const QSizeF titleBox = boxOf(metrics, m_heartRateTitle.text);
    m_heartRateTitle.box = QRectF(
        QPointF(m_plot.center().x() - titleBox.width() / 2, axisRect.bottom() - titleBox.height() - titlePadding),
        titleBox);
    labelRoom -= titleBox.height();

    const QList<double> values = tickValues(heartRate);
    const double labelWidth = axisRect.width() / values.size() - 2 * labelPadding;
    const double scale = m_plot.width() / (heartRate.to() - heartRate.from);
    double lastLabelEnd = 0;
    for (double value : values) {
        Tick tick { value, (value - heartRate.from) * scale + m_plot.left(), {} };
        tick.label.text = fitted(metrics, labelOf(value), QSizeF(labelWidth, labelRoom));
        const QSizeF box = boxOf(metrics, tick.label.text);
        const QPointF topLeft = QPointF(tick.at - box.width() / 2, axisRect.top() + labelPadding).toPoint();
        tick.label.box = QRectF(topLeft, box);
        tick.label.shown = !(topLeft.x() < lastLabelEnd && tick.label.text == ellipsis)
            && topLeft.x() >= axisRect.left() - 1 && topLeft.x() - 1 <= axisRect.right();
        if (tick.label.shown)
            lastLabelEnd = topLeft.x() + box.width();
        m_heartRateTicks << tick;
    }
}

void ShockIndexChartLayout::layOutPressureAxis(QRectF axisRect)
{
    const QFontMetricsF metrics(m_textFont);
    m_pressureAxisX = axisRect.right();

    const double titleRoom = axisRect.height() - labelPadding - 2 * titlePadding - boxOf(metrics, ellipsis).width();
    m_pressureTitle.text
        = fitted(metrics, QString::fromUtf16(pressure.title), QSizeF(titleRoom, m_plot.height()), true);
    const QSizeF titleBox = boxOf(metrics, m_pressureTitle.text);
    m_pressureTitle.box = QRectF(QPointF(axisRect.left() - titleBox.width() / 2 + titleBox.height() / 2 + titlePadding,
                                     m_plot.center().y() - titleBox.height() / 2),
        titleBox);
    const double labelWidth = axisRect.width() - titleBox.height();

    const QList<double> values = tickValues(pressure);
    const double labelHeight = axisRect.height() / values.size() - 2 * labelPadding;
    const double scale = m_plot.height() / (pressure.to() - pressure.from);
    QStringList texts;
    QList<double> at;
    for (double value : values) {
        texts << fitted(metrics, labelOf(value), QSizeF(labelWidth, labelHeight));
        at << (value - pressure.from) * -scale + m_plot.bottom();
    }
    const QList<desktop::ChartLabel> labels = desktop::valueAxisLabels(
        metrics, texts, at, axisRect.right(), labelPadding, axisRect.top(), axisRect.bottom());
    for (qsizetype k = 0; k < values.size(); ++k)
        m_pressureTicks << Tick { values[k], at[k], labels[k] };
}

QPointF ShockIndexChartLayout::positionOf(QPointF values) const
{
    return plotPointOf(values) + m_plot.topLeft();
}

QPointF ShockIndexChartLayout::plotPointOf(QPointF values) const
{
    const double acrossScale = m_plot.width() / (heartRate.to() - heartRate.from);
    const double upScale = m_plot.height() / (pressure.to() - pressure.from);
    return { (values.x() - heartRate.from) * acrossScale, (values.y() - pressure.from) * -upScale + m_plot.height() };
}

QRectF ShockIndexChartLayout::lineClip() const
{
    const auto fraction = [](double value) { return value - int(value); };
    const double left = fraction(m_plot.left());
    const double top = fraction(m_plot.top());
    return QRectF(QPointF(0, 0), m_plot.size())
        .adjusted(-left, -top, std::max(left, fraction(m_plot.width() + 0.5)),
            std::max(top, fraction(m_plot.height() + 0.5)));
}

QPointF ShockIndexChartLayout::valuesAt(QPointF position) const
{
    const double acrossScale = m_plot.width() / (heartRate.to() - heartRate.from);
    const double upScale = m_plot.height() / (pressure.to() - pressure.from);
    const QPointF inPlot = position - m_plot.topLeft();
    return { inPlot.x() / acrossScale + heartRate.from, (inPlot.y() - m_plot.height()) / -upScale + pressure.from };
}
