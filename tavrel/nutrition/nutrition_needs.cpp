#include "nutrition/nutrition_needs.h"

#include "nutrition/nutrient_energy.h"
#include "nutrition/nutrition_factors.h"
#include "shell/guarded_calc.h"
#include "shell/numeric_rules.h"

namespace trofic
{
namespace
{

FormUpdate computeNeeds(const FormTexts &in, const NutritionNeeds &previous, const Calc &calc, NutritionNeeds &needs)
{
    const double age = calc.number(in.value(QStringLiteral("Text1")));
    const double height = calc.number(in.value(QStringLiteral("Text2")));
    const double mass = calc.number(in.value(QStringLiteral("Text3")));
    needs.mass = calc.single(mass);

    const SexConstants sex = sexConstants(in.value(QStringLiteral("Combo4")));
    const float basal = calc.single(mass * sex.perKg + sex.base + height * sex.perCm - age * sex.perYear);

    const float activity = activityFactor(in.value(QStringLiteral("Combo1")));
    const float injury = injuryFactor(in.value(QStringLiteral("Combo2")));
    const float thermal = thermalFactor(in.value(QStringLiteral("Combo3")));

    const float recommended = calc.single(height - 100 - (height - 152) * sex.heightShare);
    // Actual over recommended mass: the factor raises the need of an undernourished patient
    // by the grade of the weight deficit (below 90, 80 and 70 % of the recommended mass).
    const double ratio = calc.finite(calc.quotient(mass, recommended) * 100);
    const float weightState = weightStateFactor(ratio);

    const float proteinCap = calc.single(mass * proteinCapPerKg);
    needs.energy = capped(
        calc.single(double(basal) * activity * thermal * injury * weightState), calc.single(mass * energyCapPerKg));
    needs.protein = capped(calc.single(mass * activity * injury * thermal), proteinCap);

    const double nonProteinEnergy = double(needs.energy) - needs.protein * kcalPerGramProtein;
    const std::optional<double> share = lipidShare(in.value(QStringLiteral("Combo6")));
    // A text that names no degree of respiratory failure leaves the lipid need as it was.
    const float lipid = share ? lipidOfShare(calc, nonProteinEnergy, *share) : previous.lipid;
    needs.lipid = capped(lipid, proteinCap);

    needs.carbohydrate = capped(carbohydrateOfRest(calc, nonProteinEnergy, needs.lipid),
        calc.single(double(needs.mass) * carbohydrateCapPerKg));
    needs.water = calc.single(mass * waterPerKg(age));

    const double heightInMetres = height / 100;
    const float bodyMassIndex = calc.single(calc.quotient(mass, heightInMetres * heightInMetres));

    FormUpdate update;
    update.set(QStringLiteral("Label10"), calc.singleText(basal));
    update.set(QStringLiteral("Label11"), calc.singleText(needs.energy));
    update.set(QStringLiteral("Label13"), calc.singleText(needs.protein));
    update.set(QStringLiteral("Label15"), calc.singleText(needs.lipid));
    update.set(QStringLiteral("Label17"), calc.singleText(needs.carbohydrate));
    update.set(QStringLiteral("Label21"), calc.singleText(needs.water));
    update.set(QStringLiteral("Label18"), calc.singleText(bodyMassIndex));
    update.set(QStringLiteral("Label24"), nutritionalState(bodyMassIndex));
    update.set(QStringLiteral("Label26"), calc.singleText(recommended));
    return update;
}

} // namespace

const QStringList &needsInputFields()
{
    static const QStringList fields { QStringLiteral("Text1"), QStringLiteral("Text2"), QStringLiteral("Text3"),
        QStringLiteral("Combo1"), QStringLiteral("Combo2"), QStringLiteral("Combo3"), QStringLiteral("Combo4"),
        QStringLiteral("Combo6") };
    return fields;
}

const QStringList &needsOutputFields()
{
    static const QStringList fields { QStringLiteral("Label10"), QStringLiteral("Label11"), QStringLiteral("Label13"),
        QStringLiteral("Label15"), QStringLiteral("Label17"), QStringLiteral("Label21"), QStringLiteral("Label18"),
        QStringLiteral("Label24"), QStringLiteral("Label26") };
    return fields;
}

NeedsResult CalcNutritionNeeds(const FormTexts &inputs, const NutritionNeeds &previous, const QLocale &locale)
{
    NeedsResult result;
    result.needs = previous;

    // A blank text is not empty: it reads as 0 like any unreadable entry.
    for (const QString &field : { QStringLiteral("Text1"), QStringLiteral("Text2"), QStringLiteral("Text3") }) {
        if (inputs.value(field).isEmpty()) {
            result.update.message = Message { QStringLiteral("Введите значения!"),
                QStringLiteral("Не все параметры заданы"), MessageIcon::None };
            result.focusField = field;
            return result;
        }
    }
    // A zero mass or height would leave half the figures computed and half stale.
    if (NumberFromText(inputs.value(QStringLiteral("Text2"))) == 0
        || NumberFromText(inputs.value(QStringLiteral("Text3"))) == 0) {
        result.update = missingChoice(QStringLiteral("Масса тела и рост должны быть больше нуля!"));
        return result;
    }

    const Calc calc(locale);
    NutritionNeeds needs;
    result.update = guardedComputation(needsOutputFields(), [&] {
        FormUpdate update = computeNeeds(inputs, previous, calc, needs);
        result.computed = true;
        return update;
    });
    if (result.computed)
        result.needs = needs;
    return result;
}

} // namespace trofic
