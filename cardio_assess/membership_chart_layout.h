#pragma once

#include "class_membership.h"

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

    static constexpr int classCount = adaptationClassCount;
    // Membership runs from 0 to 1 in this many steps, a tick at each.
    static constexpr int membershipSteps = 10;
    // A bar is this many classes wide on each side of its class.
    static constexpr double barHalfWidth = 0.3;
    // The box is a quarter as deep as its front is wide (one class).
    static constexpr double depthShare = 0.25;

    QRectF background;
    QRectF plotArea; // the front of the box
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
    // From a point of the front to the same point of the back.
    QPointF towardsBack() const { return QPointF(depthShift, -depthShift); }
    // The depth of the box in pixels of the class axis.
    double depth() const { return plotArea.width() * depthShare; }
};

// The font of the class axis' title.
QFont membershipChartTitleFont(const QFont &font);

// LAYOUT_MARGIN is the room the style keeps around a layout's contents (the background
// stands that far inside the chart); numbers are written in LOCALE.
MembershipChartLayout layOutMembershipChart(QSizeF size, const QFont &font, int layoutMargin, const QLocale &locale);
