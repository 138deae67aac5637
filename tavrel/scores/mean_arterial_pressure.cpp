#include "scores/mean_arterial_pressure.h"

#include "shell/guarded_calc.h"

FormUpdate meanArterialPressure(
    const QString &outputLabel, const QString &systolicAnswer, const QString &diastolicAnswer, const QLocale &locale)
{
    const Calc calc(locale);
    return guardedComputation({ outputLabel }, [&] {
        const float systolic = calc.single(calc.number(systolicAnswer));
        const float diastolic = calc.single(calc.number(diastolicAnswer));
        const float pressure = calc.single((double(systolic) - diastolic) / 3 + diastolic);
        FormUpdate update;
        update.set(outputLabel, calc.singleText(pressure));
        return update;
    });
}
