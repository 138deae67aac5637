#pragma once

#include <QFont>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QLocale;

// Where everything of the membership chart goes, for a chart of a given size drawn in a
// given font: the rounded background, the two axes in front with their ticks and labels,
// the title of the class axis, the plotting rectangle (the front of the box) and how far
// the back of the box stands behind it. It is computed without a widget, so that the
// chart's look can be checked for any size and font.
//
// Classes run from 0.5 to 4.5 with a tick at each whole class; membership runs from 0 to 1
// in eleven ticks. Texts are placed by their boxes: the advance of the text plus a pixel
// of room on each side, and the rounded-up height of the font plus a pixel above and
// below.
struct MembershipChartLayout {
    struct Label {
        QString text;
        QPointF topLeft; // of the text's box
        bool shown = true;
    };

    QRectF background;
    QRectF plotArea;
    int depthShift = 0; // the back of the box stands this far right of and above the front

    QLineF classAxis;
    QLineF membershipAxis;
    QList<QLineF> classTicks;
    QList<QLineF> membershipTicks;
    QList<Label> classLabels;
    QList<Label> membershipLabels; // from 0 upwards
    Label classTitle;

    // Axis values to pixels of the chart, fractions kept.
    QPointF positionOf(QPointF values) const;
};

// The font of the class axis' title.
QFont membershipChartTitleFont(const QFont &font);

// LAYOUT_MARGIN is the room the style keeps around a layout's contents (the background
// stands that far inside the chart); numbers are written in LOCALE.
MembershipChartLayout layOutMembershipChart(QSizeF size, const QFont &font, int layoutMargin, const QLocale &locale);
