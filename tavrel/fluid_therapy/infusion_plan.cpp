#include "fluid_therapy/infusion_plan.h"

#include "fluid_therapy/missing_choices.h"
#include "fluid_therapy/respiratory_term.h"
#include "shell/guarded_calc.h"
#include "shell/numeric_rules.h"

namespace InfusionPlan
{
namespace
{

// Daily physiological fluid requirement by age.
float fluidRequirement(const Calc &calc, float age, float mass)
{
    if (age <= 60)
        return calc.single(mass * 30.0);
    if (age < 70)
        return calc.single(mass * 25.0);
    return calc.single(mass * 20.0);
}

// Correction for hypernatraemia, haemoconcentration or hyponatraemia, in this order.
float sodiumOrHaematocritTerm(const Calc &calc, float sodium, float haematocrit, float mass)
{
    if (sodium > 145)
        return calc.single((sodium - 145.0) / 145 * 150 * mass);
    if (haematocrit > 40)
        return calc.single((haematocrit - 40.0) / 40 * 100 * mass);
    if (sodium < 132)
        return calc.single((sodium - 142.0) / 142 * 150 * mass);
    return 0.0f;
}

FormUpdate computeGuarded(const FormTexts &in, const Calc &calc)
{
    const float age = calc.single(calc.number(in.value(QStringLiteral("Text1"))));
    const float mass = calc.single(calc.number(in.value(QStringLiteral("Text2"))));
    const float requirement = fluidRequirement(calc, age, mass);

    float sodium = calc.single(calc.number(in.value(QStringLiteral("Text3"))));
    if (sodium == 0)
        sodium = 140;
    float haematocrit = calc.single(calc.number(in.value(QStringLiteral("Text5"))));
    if (haematocrit == 0)
        haematocrit = 38;
    const float drains = calc.single(calc.number(in.value(QStringLiteral("Text6"))));
    const float gastric = calc.single(calc.number(in.value(QStringLiteral("Text7"))));

    const QString temperatureText = in.value(QStringLiteral("Combo1"));
    const double temperature = calc.number(temperatureText);
    const float fever = calc.single((temperature - 35) * 0.1 * requirement);

    const QString ventilation = in.value(QStringLiteral("Combo2"));
    const float respiratory = respiratoryTerm(calc, ventilation, expectedVentilationItems(),
        calc.number(in.value(QStringLiteral("Text8"))), calc.number(in.value(QStringLiteral("Text9"))), mass);
    if (isUnchosen(ventilation, ventilationPrompt))
        return missingVentilation();
    if (isTemperatureUnchosen(temperatureText))
        return missingTemperature();

    const float correction = sodiumOrHaematocritTerm(calc, sodium, haematocrit, mass);
    const double hours = calc.number(in.value(QStringLiteral("Combo4")));
    const double dailySum = double(drains) + requirement + gastric + fever + correction + respiratory;
    const float volume = calc.single(dailySum / 24 * hours);

    FormUpdate update;
    update.set(QStringLiteral("Label18"), calc.singleText(requirement));
    update.set(QStringLiteral("Label19"), calc.doubleText(requirement * 0.6));
    update.set(QStringLiteral("Label20"), calc.doubleText(requirement * 0.4));
    update.set(QStringLiteral("Label21"), calc.singleText(mass * 70.0));
    update.set(QStringLiteral("Label25"), calc.singleText(volume));
    update.set(QStringLiteral("Label27"), calc.doubleText(requirement * 0.6 / 24 * hours));
    return update;
}

} // namespace

const QStringList &inputFields()
{
    static const QStringList fields { QStringLiteral("Text1"), QStringLiteral("Text2"), QStringLiteral("Text3"),
        QStringLiteral("Text5"), QStringLiteral("Text6"), QStringLiteral("Text7"), QStringLiteral("Combo1"),
        QStringLiteral("Combo2"), QStringLiteral("Text8"), QStringLiteral("Text9"), QStringLiteral("Combo4") };
    return fields;
}

const QStringList &outputFields()
{
    static const QStringList fields { QStringLiteral("Label18"), QStringLiteral("Label19"), QStringLiteral("Label20"),
        QStringLiteral("Label21"), QStringLiteral("Label25"), QStringLiteral("Label27") };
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
    update.set(QStringLiteral("Combo4"), QStringLiteral("24"));
    return update;
}

FormUpdate reset()
{
    FormUpdate update;
    for (const char *field : { "Text1", "Text2", "Text3", "Text5", "Text6", "Text7", "Text8", "Text9" })
        update.set(QString::fromLatin1(field), QString());
    for (const QString &field : outputFields())
        update.set(field, QString());
    update.texts += startingTexts().texts;
    return update;
}

bool isSpontaneousBreathing(const QString &listText)
{
    return breathesSpontaneously(listText, expectedVentilationItems());
}

} // namespace InfusionPlan
