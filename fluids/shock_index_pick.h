#pragma once

#include "fluids/form_update.h"
#include "fluids/replacement_pages.h"
#include "fluids/shock_index_table.h"

#include <QList>
#include <QPointF>

#include <optional>

class CWaterElectrolits;
class QLocale;

// Heart rate and systolic pressure under the pointer, read off the chart's axes.
struct ChartReading {
    double heartRate = 0;
    double systolic = 0;
};

// The axis values under the pointer rounded to two decimals, finer than a pixel, so that a
// pick is reproducible and whole values give exactly their shock index.
ChartReading ReadingAt(double heartRateAxisValue, double systolicAxisValue);

// The pointer moves over the chart of a set-up patient.
struct GuideLines {
    QList<QPointF> vertical; // Series2
    QList<QPointF> horizontal; // Series3
    FormUpdate readouts; // lblAlg1 to lblAlg3
};

// Nothing on a zero value.
std::optional<GuideLines> FollowPointer(const ChartReading &reading, const QLocale &locale);

// A click on the chart of a set-up patient.
struct ShockIndexPick {
    FormUpdate update; // the side panel and the readouts, then the tab pages; a floating-point box
    std::optional<Rgb> classColour; // the font colour of lblBL7, once it is written
    std::optional<QPointF> point; // the one point of Series1, once the pick got that far
};

// Nothing on a zero value. Estimates the blood loss in the model and goes on with the
// replacement pages.
std::optional<ShockIndexPick> PickShockIndex(
    CWaterElectrolits &model, const ChartReading &reading, const ReplacementEntry &replacement, const QLocale &locale);
