#pragma once

#include "fluids/replacement_pages.h"
#include "fluids/shock_index_table.h"

#include <QList>
#include <QPointF>

#include <optional>

class QLocale;

namespace fluids
{

class CWaterElectrolits;

// Heart rate and systolic pressure under the pointer, read off the chart's axes.
struct ChartReading {
    double heartRate = 0;
    double systolic = 0;
};

// The axis values under the pointer rounded to two decimals, finer than a pixel, so that a
// pick is reproducible and whole values give exactly their shock index.
ChartReading readingAt(double heartRateAxisValue, double systolicAxisValue);

// The values the chart's axes are labelled with, from the first tick to the last.
struct AxisSpan {
    double least, most;
};
inline constexpr AxisSpan heartRateAxis { 70, 140 };
inline constexpr AxisSpan systolicAxis { 30, 130 };

// The point typed beside the chart instead of clicked, and the field of a value it refuses.
struct TypedPoint {
    QString heartRateText, systolicText;
};
enum class TypedPointField { HeartRate, Systolic };

// The typed point as a reading off the axes, as a click at those values gives it. A field
// that holds no number, or a value off its axis, gives the input-error box with the focus in
// that field, and no reading.
desktop::Outcome<std::optional<ChartReading>, TypedPointField> readTypedPoint(const TypedPoint &typed);

// The readouts under the chart.
struct Readouts {
    std::optional<QString> systolic, heartRate, shockIndex;
};

// The pointer moves over the chart of a set-up patient.
struct GuideLines {
    QList<QPointF> vertical;
    QList<QPointF> horizontal;
    desktop::Outcome<Readouts> readouts;
};

// Nothing on a zero value.
std::optional<GuideLines> followPointer(const ChartReading &reading, const QLocale &locale);

// The side panel and the readouts, then the tab pages, in the order the window writes them.
struct PickedTexts {
    std::optional<QString> lossPercent, bloodLoss, lossClass;
    Readouts readouts;
    ReplacementPages pages;
};

// How the readouts and the side panel are computed, for their tooltips.
struct PickTooltips {
    QString systolic, heartRate, shockIndex, lossPercent, bloodLoss, lossClass;
};
PickTooltips pickTooltips(const QLocale &locale);

// A click on the chart of a set-up patient.
struct ShockIndexPick {
    // With a floating-point box, or the input-error box for a missing haemoglobin (the focus
    // then goes to it).
    desktop::Outcome<PickedTexts, QString ReplacementEntry::*> outcome;
    std::optional<Rgb> classColour; // the font colour of the loss class, once it is written
    std::optional<QPointF> point; // the picked point of the chart, once the pick got that far
};

// Nothing on a zero value. A starting haemoglobin that reads as 0 gives the input-error box
// and changes nothing, in the model or on the window. Otherwise estimates the blood loss in
// the model and goes on with the replacement pages.
std::optional<ShockIndexPick> pickShockIndex(
    CWaterElectrolits &model, const ChartReading &reading, const ReplacementEntry &replacement, const QLocale &locale);

} // namespace fluids
