/*
 * Computes the mean arterial pressure for the САД helper from two box answers, in single
 * precision, through guarded, which empties the output on a fault.
 */
#include "scores/mean_arterial_pressure.h"

#include "shell/calc.h"
#include "shell/required_inputs.h"

desktop::Outcome<MeanArterialPressure> meanArterialPressure(
    const std::optional<QString> &systolicAnswer, const std::optional<QString> &diastolicAnswer, const QLocale &locale)
{
    // A cancelled box arrives as no value and returns an empty outcome before anything is read.
    if (!systolicAnswer || !diastolicAnswer)
        return {};
    // A pressure of 0 would put a made-up mean beside the list it is read for.
    if (isMissingNumber(*systolicAnswer) || isMissingNumber(*diastolicAnswer))
        return missingChoiceOutcome<MeanArterialPressure>(QStringLiteral("Введите систолическое и диастолическое АД!"));
    const Calc calc(locale);
    return guarded(everyOutputEmptied<MeanArterialPressure>(), [&]() -> desktop::Outcome<MeanArterialPressure> {
        const float systolic = calc.single(calc.number(*systolicAnswer));
        const float diastolic = calc.single(calc.number(*diastolicAnswer));
        // E.g. 120 and 80 give 40 / 3 + 80 ≈ 93.33.
        const float pressure = calc.single((double(systolic) - diastolic) / 3 + diastolic);
        return { { calc.singleText(pressure) }, std::nullopt };
    });
}

QString meanArterialPressureTooltip()
{
    return QStringLiteral("САД = (систолическое − диастолическое) / 3 + диастолическое");
}
