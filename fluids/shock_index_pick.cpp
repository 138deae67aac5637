#include "fluids/shock_index_pick.h"

#include "fluids/clswaterelectrolits.h"
#include "fluids/floating_point_fault.h"
#include "fluids/number_text.h"

namespace
{

// The guide lines start at 20, outside both axis ranges, so that the chart clips them at its axes.
constexpr double beyondAxes = 20;

void writeReadouts(FormUpdate &update, const ChartReading &reading, double shockIndex, const QLocale &locale)
{
    update.set(QStringLiteral("lblAlg1"), FormatNumber(NumberPattern::WholeOrEmpty, reading.systolic, locale));
    update.set(QStringLiteral("lblAlg2"), FormatNumber(NumberPattern::WholeOrEmpty, reading.heartRate, locale));
    update.set(QStringLiteral("lblAlg3"), FormatNumber(NumberPattern::UpToTwoDecimals, shockIndex, locale));
}

bool onZero(const ChartReading &reading)
{
    return reading.heartRate == 0 || reading.systolic == 0;
}

} // namespace

ChartReading ReadingAt(double heartRateAxisValue, double systolicAxisValue)
{
    return { RoundToHundredths(heartRateAxisValue), RoundToHundredths(systolicAxisValue) };
}

std::optional<GuideLines> FollowPointer(const ChartReading &reading, const QLocale &locale)
{
    if (onZero(reading))
        return std::nullopt;
    GuideLines lines;
    const QPointF pointer(reading.heartRate, reading.systolic);
    lines.vertical = { QPointF(reading.heartRate, beyondAxes), pointer };
    lines.horizontal = { QPointF(beyondAxes, reading.systolic), pointer };
    try {
        const double shockIndex = checked::held(checked::quotient(reading.heartRate, reading.systolic));
        writeReadouts(lines.readouts, reading, shockIndex, locale);
    } catch (const FloatingPointError &error) {
        lines.readouts.message = floatingPointMessage(error.fault);
    }
    return lines;
}

std::optional<ShockIndexPick> PickShockIndex(
    CWaterElectrolits &model, const ChartReading &reading, const ReplacementEntry &replacement, const QLocale &locale)
{
    if (onZero(reading))
        return std::nullopt;
    ShockIndexPick pick;
    FormUpdate &update = pick.update;
    try {
        model.EstimateBloodLoss(reading.heartRate, reading.systolic);
        const LossClass lossClass = LossClassForFraction(model.lossFraction);
        update.set(QStringLiteral("lblBL5"),
            FormatNumber(NumberPattern::UpToTwoDecimals, checked::held(model.lossFraction * 100.0), locale));
        update.set(QStringLiteral("lblBL6"), FormatNumber(NumberPattern::UpToTwoDecimals, model.bloodLoss, locale));
        update.set(QStringLiteral("lblBL7"), lossClass.text);
        pick.classColour = lossClass.colour;
        writeReadouts(update, reading, model.shockIndex, locale);
        pick.point = QPointF(reading.heartRate, reading.systolic);
        WriteReplacementPages(model, replacement, locale, update);
    } catch (const FloatingPointError &error) {
        update.message = floatingPointMessage(error.fault);
    }
    return pick;
}
