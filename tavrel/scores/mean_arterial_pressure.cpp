#include "scores/mean_arterial_pressure.h"

#include "shell/guarded_calc.h"

Outcome<MeanArterialPressure> meanArterialPressure(
    const QString &systolicAnswer, const QString &diastolicAnswer, const QLocale &locale)
{
    const Calc calc(locale);
    return guarded(MeanArterialPressure { QString() }, [&]() -> Outcome<MeanArterialPressure> {
        const float systolic = calc.single(calc.number(systolicAnswer));
        const float diastolic = calc.single(calc.number(diastolicAnswer));
        const float pressure = calc.single((double(systolic) - diastolic) / 3 + diastolic);
        return { { calc.singleText(pressure) }, std::nullopt };
    });
}

QString meanArterialPressureTooltip()
{
    return QStringLiteral("САД = (систолическое − диастолическое) / 3 + диастолическое; пустой ответ считается 0");
}
