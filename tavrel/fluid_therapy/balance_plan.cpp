#include "fluid_therapy/balance_plan.h"

#include "fluid_therapy/field_values.h"
#include "fluid_therapy/fluid_requirement.h"
#include "fluid_therapy/missing_choices.h"
#include "shell/guarded_calc.h"

namespace BalancePlan
{
namespace
{

// A previous-day balance beyond this (ml, either sign) is carried over by half only.
constexpr float wholeCarryLimit = 1500;

const QStringList &previousDayOutputs()
{
    static const QStringList fields { QStringLiteral("Label21"), QStringLiteral("Label34"), QStringLiteral("Label35"),
        QStringLiteral("Label36") };
    return fields;
}

const QStringList &currentDayOutputs()
{
    static const QStringList fields { QStringLiteral("Label27"), QStringLiteral("Label30") };
    return fields;
}

// A current-day choice is missing: the previous day's figures stand, but no plan of an
// earlier computation may stand beside them.
FormUpdate stopCurrentDay(FormUpdate previousDay, const FormUpdate &missing)
{
    emptyFields(previousDay, currentDayOutputs());
    previousDay.message = missing.message;
    return previousDay;
}

FormUpdate computeGuarded(const FormTexts &in, const Calc &calc)
{
    const float age = singleIn(calc, in, QStringLiteral("Text1"));
    const float mass = singleIn(calc, in, QStringLiteral("Text2"));
    const float intravenous = singleIn(calc, in, QStringLiteral("Text3"));
    const float enteral = singleIn(calc, in, QStringLiteral("Text4"));
    const float diuresis = singleIn(calc, in, QStringLiteral("Text5"));
    const float gastric = singleIn(calc, in, QStringLiteral("Text6"));
    const float drains = singleIn(calc, in, QStringLiteral("Text7"));
    float temperature = singleIn(calc, in, QStringLiteral("Text8"));
    if (temperature < 37)
        temperature = 37;

    const QString previousVentilation = in.value(QStringLiteral("Combo2"));
    const float previousRespiratory = respiratoryTerm(calc, previousVentilation, previousDayVentilationItems(),
        numberIn(calc, in, QStringLiteral("Text9")), numberIn(calc, in, QStringLiteral("Text10")), mass);
    if (isUnchosen(previousVentilation, ventilationPrompt))
        return missingVentilation();

    const float requirement = calc.single(mass * requirementPerKgByAge(age));
    const float balance = calc.single(double(enteral) + intravenous - diuresis - gastric - drains
        - (temperature - 37.0) * 0.1 * requirement - previousRespiratory - requirement * 0.4);

    FormUpdate update;
    update.set(QStringLiteral("Label21"), calc.singleText(balance));
    update.set(QStringLiteral("Label34"), calc.singleText(requirement));
    update.set(QStringLiteral("Label35"), calc.doubleText(requirement * 0.4));
    update.set(QStringLiteral("Label36"), calc.doubleText(requirement * 0.6));

    const float expectedGastric = singleIn(calc, in, QStringLiteral("Text17"));
    const float expectedDrains = singleIn(calc, in, QStringLiteral("Text18"));
    const QString temperatureText = in.value(QStringLiteral("Combo1"));
    const float expectedTemperature = calc.single(calc.number(temperatureText));

    const QString expectedVentilation = in.value(QStringLiteral("Combo3"));
    const float expectedRespiratory = respiratoryTerm(calc, expectedVentilation, expectedVentilationItems(),
        numberIn(calc, in, QStringLiteral("Text11")), numberIn(calc, in, QStringLiteral("Text12")), mass);
    if (isUnchosen(expectedVentilation, ventilationPrompt))
        return stopCurrentDay(update, missingVentilation());
    if (isTemperatureUnchosen(temperatureText))
        return stopCurrentDay(update, missingTemperature());

    const float carried
        = (balance >= -wholeCarryLimit && balance <= wholeCarryLimit) ? balance : calc.single(balance / 2.0);
    const float volume = calc.single((expectedTemperature - 35.0) * 0.1 * requirement
        + (double(expectedGastric) + requirement + expectedDrains) + expectedRespiratory - carried);

    const double hours = numberIn(calc, in, QStringLiteral("Combo6"));
    update.set(QStringLiteral("Label27"), calc.doubleText(double(volume) / 24 * hours));
    // Only a positive balance raises the expected diuresis.
    const double dailyDiuresis = balance > 0 ? requirement * 0.6 + carried : requirement * 0.6;
    update.set(QStringLiteral("Label30"), calc.doubleText(dailyDiuresis / 24 * hours));
    return update;
}

} // namespace

const VentilationItems &previousDayVentilationItems()
{
    static const VentilationItems items { QStringLiteral("ВЛ с увлажн. и согр. газовой смеси"),
        QStringLiteral("ВЛ без увлажн. и согр. газовой смеси"), QStringLiteral("нет ВЛ") };
    return items;
}

const QStringList &inputFields()
{
    static const QStringList fields { QStringLiteral("Text1"), QStringLiteral("Text2"), QStringLiteral("Text3"),
        QStringLiteral("Text4"), QStringLiteral("Text5"), QStringLiteral("Text6"), QStringLiteral("Text7"),
        QStringLiteral("Text8"), QStringLiteral("Combo2"), QStringLiteral("Text9"), QStringLiteral("Text10"),
        QStringLiteral("Text17"), QStringLiteral("Text18"), QStringLiteral("Combo1"), QStringLiteral("Combo3"),
        QStringLiteral("Text11"), QStringLiteral("Text12"), QStringLiteral("Combo6") };
    return fields;
}

const QStringList &outputFields()
{
    static const QStringList fields = previousDayOutputs() + currentDayOutputs();
    return fields;
}

FormUpdate compute(const FormTexts &inputs, const QLocale &locale)
{
    const Calc calc(locale);
    return guardedComputation(outputFields(), [&] { return computeGuarded(inputs, calc); });
}

FormUpdate startingTexts()
{
    FormUpdate update;
    update.set(QStringLiteral("Combo1"), QStringLiteral("37"));
    update.set(QStringLiteral("Combo2"), ventilationPrompt);
    update.set(QStringLiteral("Combo3"), ventilationPrompt);
    update.set(QStringLiteral("Combo6"), QStringLiteral("24"));
    return update;
}

FormUpdate reset()
{
    FormUpdate update;
    emptyFields(update,
        { QStringLiteral("Text1"), QStringLiteral("Text2"), QStringLiteral("Text3"), QStringLiteral("Text4"),
            QStringLiteral("Text5"), QStringLiteral("Text6"), QStringLiteral("Text7"), QStringLiteral("Text8"),
            QStringLiteral("Text9"), QStringLiteral("Text10"), QStringLiteral("Text11"), QStringLiteral("Text12"),
            QStringLiteral("Text17"), QStringLiteral("Text18") });
    emptyFields(update,
        { QStringLiteral("Label27"), QStringLiteral("Label21"), QStringLiteral("Label34"), QStringLiteral("Label35"),
            QStringLiteral("Label36"), QStringLiteral("Label30") });
    for (const auto &[list, text] : startingTexts().texts) {
        if (list != QStringLiteral("Combo1"))
            update.set(list, text);
    }
    return update;
}

} // namespace BalancePlan
