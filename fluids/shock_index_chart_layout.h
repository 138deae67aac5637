#pragma once

#include "desktop/chart_axis.h"

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

// Where every part of the shock-index chart lies, in pixels of a chart of a given size drawn
// with a given font: the background, the plotting rectangle, the two axes with their grid,
// ticks, labels and titles, and the conversion between pixels and axis values. Heart rate
// runs across from 70, systolic pressure up from 30, a tick every 10. It is worked out once
// per size and font; the chart only paints what it says.
class ShockIndexChartLayout
{
public:
    // A text in its box: the box reaches a pixel past the glyphs' advance and line height on
    // every side.
    // A text too long for its room ends in "..."; a label that would overlap its neighbour
    // or stick out of its axis is left out.
    using Text = desktop::ChartLabel;

    // A major tick: its grid line, its tick mark and its label.
    struct Tick {
        double value = 0;
        double at = 0; // x on the heart-rate axis, y on the pressure axis
        Text label;
    };

    static constexpr double tickLength = 4;
    static constexpr double textMargin = 1;

    // EDGE is the room between the widget's edge and the background: a layout's margin in the
    // style of the widget, which grows with the screen's resolution.
    ShockIndexChartLayout(QSizeF size, const QFont &font, double edge);

    // Every text of the chart is in this font: the chart's own, bold.
    const QFont &textFont() const { return m_textFont; }
    // From the top of a text's box down to the text's baseline; the text starts textMargin
    // right of the box's left edge.
    double baseline() const { return m_baseline; }

    QRectF background() const { return m_background; }
    QRectF plotArea() const { return m_plot; }

    // The heart-rate axis line lies across at this y, its ticks go down from it.
    double heartRateAxisY() const { return m_heartRateAxisY; }
    // The pressure axis line lies upright at this x, its ticks go left from it.
    double pressureAxisX() const { return m_pressureAxisX; }

    const QList<Tick> &heartRateTicks() const { return m_heartRateTicks; }
    const QList<Tick> &pressureTicks() const { return m_pressureTicks; }
    const Text &heartRateTitle() const { return m_heartRateTitle; }
    // Its box as it lies before it is turned a quarter to the left about the box's centre.
    const Text &pressureTitle() const { return m_pressureTitle; }

    // Pixel position of heart rate x and systolic pressure y, and back.
    QPointF positionOf(QPointF values) const;
    // The same position counted from the plot's top left corner, where the series are drawn.
    QPointF plotPointOf(QPointF values) const;
    // Where lines are drawn, counted from the plot's top left corner: the plot, widened to
    // whole pixels at its left and top and by up to a pixel at its right and bottom, so that a
    // line along an edge shows yet nothing reaches a pixel beyond the plot.
    QRectF lineClip() const;
    QPointF valuesAt(QPointF position) const;

private:
    void layOutHeartRateAxis(QRectF axisRect);
    void layOutPressureAxis(QRectF axisRect);

    QFont m_textFont;
    double m_baseline = 0;
    QRectF m_background;
    QRectF m_plot;
    double m_heartRateAxisY = 0;
    double m_pressureAxisX = 0;
    QList<Tick> m_heartRateTicks;
    QList<Tick> m_pressureTicks;
    Text m_heartRateTitle;
    Text m_pressureTitle;
};
