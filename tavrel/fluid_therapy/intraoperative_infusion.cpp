#include "fluid_therapy/intraoperative_infusion.h"

#include "fluid_therapy/blood_loss_replacement.h"
#include "fluid_therapy/field_values.h"
#include "fluid_therapy/fluid_requirement.h"
#include "fluid_therapy/item_factors.h"
#include "fluid_therapy/missing_choices.h"
#include "shell/guarded_calc.h"

namespace IntraoperativeInfusion
{
namespace
{

// Loss through the breathing circuit, ml per hour of ventilation.
const ItemFactor ventilationLossPerHour[] = {
    { QStringLiteral("с согр. и увл. газовой смеси"), 0 },
    { QStringLiteral("без согр. и увл. газовой смеси"), 40 },
    { QStringLiteral("спонтанное дыхание"), 0 },
};

// Loss from the operative wound, ml per kg per hour of operation.
const ItemFactor traumaLossPerKgHour[] = {
    { QStringLiteral("минимальная (грыжесечение)"), 2 },
    { QStringLiteral("умеренная (холецистэктомия)"), 4 },
    { QStringLiteral("тяжелая (резекция кишки)"), 6 },
};

FormUpdate computeGuarded(const FormTexts &in, const Calc &calc)
{
    const float age = singleIn(calc, in, QStringLiteral("Text1"));
    const float mass = singleIn(calc, in, QStringLiteral("Text2"));
    const float bloodLoss = singleIn(calc, in, QStringLiteral("Text7"));
    const ReplacementParts replacement = BloodLossReplacement(calc, mass, bloodLoss);

    // Both lists are checked before anything is written, so that a stopped computation
    // leaves no new figure beside an old total.
    const QString breathing = in.value(QStringLiteral("Combo1"));
    const float ventilationLoss = calc.single(
        numberIn(calc, in, QStringLiteral("Text6")) * factorOfItem(ventilationLossPerHour, breathing).value_or(0));
    if (isUnchosen(breathing, breathingPrompt))
        return missingVentilation();

    const QString trauma = in.value(QStringLiteral("Combo2"));
    const float traumaLoss = calc.single(double(mass) * factorOfItem(traumaLossPerKgHour, trauma).value_or(0)
        * numberIn(calc, in, QStringLiteral("Text5")));
    if (isUnchosen(trauma, traumaPrompt))
        return missingChoice(QStringLiteral("Выберите тип операционной травмы!"));

    const float hours
        = calc.single(numberIn(calc, in, QStringLiteral("Text4")) + numberIn(calc, in, QStringLiteral("Text6")));
    const float maintenance = calc.single(mass * requirementPerKgByAge(age) / 24 * hours);

    FormUpdate update;
    update.set(QStringLiteral("Label18"), calc.singleText(replacement.colloids));
    update.set(QStringLiteral("Label19"), calc.singleText(replacement.bloodProducts));
    update.set(QStringLiteral("Label9"),
        calc.singleText(double(ventilationLoss) + maintenance + replacement.total + traumaLoss));
    update.set(QStringLiteral("Label17"),
        calc.singleText(double(ventilationLoss) + maintenance + traumaLoss + replacement.crystalloids));
    update.set(QStringLiteral("Label11"), calc.singleText(mass * 70.0));
    return update;
}

} // namespace

const QStringList &inputFields()
{
    static const QStringList fields { QStringLiteral("Text1"), QStringLiteral("Text2"), QStringLiteral("Text4"),
        QStringLiteral("Combo1"), QStringLiteral("Combo2"), QStringLiteral("Text5"), QStringLiteral("Text6"),
        QStringLiteral("Text7") };
    return fields;
}

const QStringList &outputFields()
{
    static const QStringList fields { QStringLiteral("Label18"), QStringLiteral("Label19"), QStringLiteral("Label9"),
        QStringLiteral("Label17"), QStringLiteral("Label11") };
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
    update.set(QStringLiteral("Combo1"), breathingPrompt);
    update.set(QStringLiteral("Combo2"), traumaPrompt);
    return update;
}

FormUpdate reset()
{
    FormUpdate update;
    emptyFields(update,
        { QStringLiteral("Text1"), QStringLiteral("Text2"), QStringLiteral("Text4"), QStringLiteral("Text5"),
            QStringLiteral("Text6"), QStringLiteral("Text7") });
    emptyFields(update,
        { QStringLiteral("Label17"), QStringLiteral("Label18"), QStringLiteral("Label19"), QStringLiteral("Label11"),
            QStringLiteral("Label9") });
    update.texts += startingTexts().texts;
    return update;
}

} // namespace IntraoperativeInfusion
