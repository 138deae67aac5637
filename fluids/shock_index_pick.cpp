/*
 * Turns a point on the shock-index chart into readouts, guide lines and a blood-loss pick. A
 * hovered or typed point becomes a ChartReading rounded to hundredths. followPointer builds the
 * two guide lines and the readouts, and pickShockIndex drives the model. A reading with either
 * value 0 means no point, and both functions then return nullopt. A floating-point fault sets the
 * outcome's message and keeps whatever texts were written before it.
 */
#include "fluids/shock_index_pick.h"

#include "fluids/clswaterelectrolits.h"
#include "fluids/floating_point_fault.h"
#include "fluids/missing_input.h"
#include "fluids/number_text.h"

namespace fluids
{

namespace
{

// The guide lines start at 20, outside both axis ranges, so that the chart clips them at its axes.
constexpr double beyondAxes = 20;

// Systolic pressure and heart rate are shown whole; the shock index is shown with up to two
// decimals.
void writeReadouts(Readouts &readouts, const ChartReading &reading, double shockIndex, const QLocale &locale)
{
    readouts.systolic = FormatNumber(NumberPattern::WholeOrEmpty, reading.systolic, locale);
    readouts.heartRate = FormatNumber(NumberPattern::WholeOrEmpty, reading.heartRate, locale);
    readouts.shockIndex = FormatNumber(NumberPattern::UpToTwoDecimals, shockIndex, locale);
}

// A zero also guards the heart-rate/systolic quotient in followPointer against a zero divisor.
bool onZero(const ChartReading &reading)
{
    return reading.heartRate == 0 || reading.systolic == 0;
}

} // namespace

ChartReading readingAt(double heartRateAxisValue, double systolicAxisValue)
{
    return { roundToHundredths(heartRateAxisValue), roundToHundredths(systolicAxisValue) };
}

desktop::Outcome<std::optional<ChartReading>, TypedPointField> readTypedPoint(const TypedPoint &typed)
{
    desktop::Outcome<std::optional<ChartReading>, TypedPointField> result;
    // Fields are checked in this order, so when both are out of range the focus goes to heart
    // rate.
    const struct {
        TypedPointField field;
        const QString &text;
        AxisSpan axis;
    } values[] = {
        { TypedPointField::HeartRate, typed.heartRateText, heartRateAxis },
        { TypedPointField::Systolic, typed.systolicText, systolicAxis },
    };
    for (const auto &[field, text, axis] : values) {
        const double value = ReadNumber(text);
        // A text with no number reads as 0, off both axes.
        if (!(value >= axis.least && value <= axis.most)) {
            result.message = inputErrorMessage();
            result.focus = field;
            return result;
        }
    }
    // The texts are read again, and both values are kept to hundredths.
    result.outputs = readingAt(ReadNumber(typed.heartRateText), ReadNumber(typed.systolicText));
    return result;
}

std::optional<GuideLines> followPointer(const ChartReading &reading, const QLocale &locale)
{
    if (onZero(reading))
        return std::nullopt;
    GuideLines lines;
    const QPointF pointer(reading.heartRate, reading.systolic);
    // Each guide runs from beyondAxes to the pointer: the vertical one at the reading's heart
    // rate, the horizontal one at its systolic pressure.
    lines.vertical = { QPointF(reading.heartRate, beyondAxes), pointer };
    lines.horizontal = { QPointF(beyondAxes, reading.systolic), pointer };
    try {
        const double shockIndex = checked::held(checked::quotient(reading.heartRate, reading.systolic));
        writeReadouts(lines.readouts.outputs, reading, shockIndex, locale);
    } catch (const FloatingPointError &error) {
        lines.readouts.message = floatingPointMessage(error.fault);
    }
    return lines;
}

std::optional<ShockIndexPick> pickShockIndex(
    CWaterElectrolits &model, const ChartReading &reading, const ReplacementEntry &replacement, const QLocale &locale)
{
    if (onZero(reading))
        return std::nullopt;
    ShockIndexPick pick;
    // A missing Hb stops the pick before the model is touched, and the focus goes to the Hb field.
    if (isMissingNumber(replacement.hbText)) {
        pick.outcome.message = inputErrorMessage();
        pick.outcome.focus = &ReplacementEntry::hbText;
        return pick;
    }
    PickedTexts &texts = pick.outcome.outputs;
    try {
        // Must run first, because the loss fraction, blood loss and shock index read below are the
        // values it leaves in the model.
        model.EstimateBloodLoss(reading.heartRate, reading.systolic);
        const LossClass lossClass = lossClassForFraction(model.lossFraction);
        texts.lossPercent
            = FormatNumber(NumberPattern::UpToTwoDecimals, checked::held(model.lossFraction * 100.0), locale);
        texts.bloodLoss = FormatNumber(NumberPattern::UpToTwoDecimals, model.bloodLoss, locale);
        texts.lossClass = lossClass.text;
        pick.classColour = lossClass.colour;
        writeReadouts(texts.readouts, reading, model.shockIndex, locale);
        pick.point = QPointF(reading.heartRate, reading.systolic);
        // Runs last, after the model holds this pick's loss; without Hb or Ht it writes only
        // volumes and growth.
        writeReplacementPages(model, replacement, locale, texts.pages);
    } catch (const FloatingPointError &error) {
        // If the fault comes before the point is set, pick.point stays as default-constructed
        // while the earlier texts remain.
        pick.outcome.message = floatingPointMessage(error.fault);
    }
    return pick;
}

PickTooltips pickTooltips(const QLocale &locale)
{
    PickTooltips tips;
    tips.systolic = QStringLiteral(
        "АД систолическое под указателем: вертикальная ось графика, считается до сотых, показывается целым");
    tips.heartRate
        = QStringLiteral("ЧСС под указателем: горизонтальная ось графика, считается до сотых, показывается целой");
    tips.shockIndex = QStringLiteral("Индекс Альговера = ЧСС / АД систолическое");
    // The loss table in the tooltip is formatted with the given locale, and values below its first
    // row show as 0.
    tips.lossPercent = QStringLiteral("Кровопотеря, % ОЦК, по индексу Альговера: ") + lossPercentTableTooltip(locale)
        + QStringLiteral("; ниже — 0");
    tips.bloodLoss = QStringLiteral("Кровопотеря, мл = ОЦК × % ОЦК по индексу Альговера / 100");
    tips.lossClass = QStringLiteral("Степень по кровопотере, % ОЦК: ") + lossClassTableTooltip(locale);
    return tips;
}

} // namespace fluids
