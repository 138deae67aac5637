#include "fluid_therapy/water_balance.h"

#include "fluid_therapy/field_values.h"
#include "fluid_therapy/item_factors.h"
#include "shell/guarded_calc.h"

namespace WaterBalance
{
namespace
{

// Daily physiological fluid requirement by age group, ml per kg.
const ItemFactor requirementPerKgByAgeGroup[] = {
    { QStringLiteral("<65"), 30 },
    { QStringLiteral("65-75"), 25 },
    { QStringLiteral(">75"), 20 },
};

// Respiratory loss for the period. Spontaneous breathing has no lower limit: a rate
// below 18 counts as a gain.
double respiratoryLoss(Breathing breathing, double breathingRate, float mass, float hours)
{
    switch (breathing) {
    case Breathing::Spontaneous:
        return (breathingRate - 18) * mass / 24 * hours;
    case Breathing::HumidifiedVentilation:
        return 0;
    case Breathing::DryVentilation:
        return 500.0 / 24 * hours;
    }
    return 0;
}

FormUpdate computeGuarded(const FormTexts &in, Breathing breathing, const Calc &calc)
{
    const float mass = singleIn(calc, in, QStringLiteral("Text1"));
    const float intravenous = singleIn(calc, in, QStringLiteral("Text2"));
    const float enteral = singleIn(calc, in, QStringLiteral("Text3"));
    const float diuresis = singleIn(calc, in, QStringLiteral("Text4"));
    const float drains = singleIn(calc, in, QStringLiteral("Text5"));
    const float gastric = singleIn(calc, in, QStringLiteral("Text6"));
    const float hours = singleIn(calc, in, QStringLiteral("Text9"));

    const std::optional<double> perKg = factorOfItem(requirementPerKgByAgeGroup, in.value(QStringLiteral("Combo1")));
    const float requirement = perKg ? calc.single(mass * *perKg) : 0.0f;
    const float respiratory
        = calc.single(respiratoryLoss(breathing, numberIn(calc, in, QStringLiteral("Text7")), mass, hours));
    const float fever = calc.single((numberIn(calc, in, QStringLiteral("Text8")) - 37) * 0.1 * requirement);
    const float extrarenal = calc.single(requirement * 0.4 / 24 * hours);
    const float balance
        = calc.single(double(enteral) + intravenous - diuresis - gastric - respiratory - fever - drains - extrarenal);

    FormUpdate update;
    update.set(QStringLiteral("Label11"), calc.singleText(balance));
    update.set(QStringLiteral("Label13"), calc.singleText(double(requirement) / 24 * hours));
    update.set(QStringLiteral("Label15"), calc.doubleText(requirement * 0.6 / 24 * hours));
    update.set(QStringLiteral("Label17"), calc.doubleText(requirement * 0.4 / 24 * hours));
    return update;
}

} // namespace

const QStringList &inputFields()
{
    static const QStringList fields { QStringLiteral("Text1"), QStringLiteral("Combo1"), QStringLiteral("Text2"),
        QStringLiteral("Text3"), QStringLiteral("Text4"), QStringLiteral("Text5"), QStringLiteral("Text6"),
        QStringLiteral("Text7"), QStringLiteral("Text8"), QStringLiteral("Text9") };
    return fields;
}

const QStringList &outputFields()
{
    static const QStringList fields { QStringLiteral("Label11"), QStringLiteral("Label13"), QStringLiteral("Label15"),
        QStringLiteral("Label17") };
    return fields;
}

FormUpdate compute(const FormTexts &inputs, Breathing breathing, const QLocale &locale)
{
    const Calc calc(locale);
    return guardedComputation(outputFields(), [&] { return computeGuarded(inputs, breathing, calc); });
}

FormUpdate startingTexts()
{
    FormUpdate update;
    update.set(QStringLiteral("Combo1"), QStringLiteral("<65"));
    update.set(QStringLiteral("Text8"), QStringLiteral("37"));
    update.set(QStringLiteral("Text9"), QStringLiteral("24"));
    return update;
}

FormUpdate clearing()
{
    FormUpdate update;
    emptyFields(update,
        { QStringLiteral("Text1"), QStringLiteral("Text2"), QStringLiteral("Text3"), QStringLiteral("Text4"),
            QStringLiteral("Text5"), QStringLiteral("Text6"), QStringLiteral("Text7") });
    // An emptied temperature would read as 0 °C and add 3.7 x the requirement to the balance.
    for (const auto &[field, text] : startingTexts().texts) {
        if (field != QStringLiteral("Combo1"))
            update.set(field, text);
    }
    return update;
}

} // namespace WaterBalance
