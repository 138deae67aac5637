/*
 * Computes the fluid for the time of an operation. compute checks the two lists and the required
 * numbers in order and returns the first missing input's message and field. Otherwise
 * computeGuarded runs under guarded, with Outputs::emptied as the fault result. It adds the
 * breathing-circuit loss, maintenance over fasting and ventilation hours, blood-loss replacement
 * and the wound loss, and BloodLossReplacement splits the replacement into colloids, blood
 * products and crystalloids. The two ItemFactor tables serve both the computation and the tooltip
 * words, so each factor is stated once.
 */
#include "fluid_therapy/intraoperative_infusion.h"

#include "fluid_therapy/blood_loss_replacement.h"
#include "fluid_therapy/field_values.h"
#include "fluid_therapy/fluid_requirement.h"
#include "fluid_therapy/item_factors.h"
#include "fluid_therapy/missing_choices.h"
#include "shell/calc.h"
#include "shell/numeric_rules.h"
#include "shell/required_inputs.h"

namespace intraoperative_infusion
{
namespace
{

// The table row and the ventilated test in compute share this one text, so both match the same
// spelling.
const QString spontaneousBreathing = QStringLiteral("спонтанное дыхание");

// Loss through the breathing circuit, ml per hour of ventilation.
const ItemFactor ventilationLossPerHour[] = {
    { QStringLiteral("с согр. и увл. газовой смеси"), 0 },
    { QStringLiteral("без согр. и увл. газовой смеси"), 40 },
    { spontaneousBreathing, 0 },
};

// Loss from the operative wound, ml per kg per hour of operation.
const ItemFactor traumaLossPerKgHour[] = {
    { QStringLiteral("минимальная (грыжесечение)"), 2 },
    { QStringLiteral("умеренная (холецистэктомия)"), 4 },
    { QStringLiteral("тяжелая (резекция кишки)"), 6 },
};

desktop::Outcome<Outputs, Field> computeGuarded(const Inputs &in, const Calc &calc)
{
    const float age = singleOf(calc, in.age);
    const float mass = singleOf(calc, in.mass);
    const float bloodLoss = singleOf(calc, in.bloodLoss);
    const ReplacementParts replacement = BloodLossReplacement(calc, mass, bloodLoss);

    const float ventilationLoss
        = calc.single(calc.number(in.ventilationHours) * *factorOfItem(ventilationLossPerHour, in.breathing));
    const float traumaLoss
        = calc.single(double(mass) * *factorOfItem(traumaLossPerKgHour, in.trauma) * calc.number(in.operationHours));

    // Maintenance runs over fasting plus ventilation hours, not over operation hours. With
    // spontaneous breathing the ventilation hours still count here, although compute does not
    // require them.
    const float hours = calc.single(calc.number(in.fastingHours) + calc.number(in.ventilationHours));
    const float maintenance = calc.single(mass * requirementPerKgByAge(age) / 24 * hours);

    Outputs out;
    out.colloids = calc.singleText(replacement.colloids);
    out.bloodProducts = calc.singleText(replacement.bloodProducts);
    // The total and crystalloid lines share the ventilation, maintenance and wound terms. They
    // differ only in the replacement part they add: the whole replacement or its crystalloid
    // share.
    out.total = calc.singleText(double(ventilationLoss) + maintenance + replacement.total + traumaLoss);
    out.crystalloids = calc.singleText(double(ventilationLoss) + maintenance + traumaLoss + replacement.crystalloids);
    // Example: 70 kg gives 4900 ml.
    out.bloodVolume = calc.singleText(mass * 70.0);
    return { out, std::nullopt };
}

} // namespace

// Beside the computation above and built from its tables: a changed constant there
// changes its words here.
Tooltips tooltips(const QLocale &locale)
{
    // The total and crystalloid tooltips both build on these shared terms.
    const QString terms = QStringLiteral("поддержание = масса × потребность / 24 × (часы голодания + часы ВЛ); "
                                         "потребность: ")
        + requirementBandsTooltip(locale) + QStringLiteral("\nконтур = часы ВЛ × мл/ч: ")
        + itemFactorsTooltip(locale, ventilationLossPerHour)
        + QStringLiteral("\nрана = масса × часы операции × мл/кг/ч: ")
        + itemFactorsTooltip(locale, traumaLossPerKgHour);
    Tooltips tips;
    tips.colloids = replacementPartTooltip(locale, QStringLiteral("Коллоиды"), ReplacementPart::Colloids);
    tips.bloodProducts
        = replacementPartTooltip(locale, QStringLiteral("Препараты крови"), ReplacementPart::BloodProducts);
    tips.total = QStringLiteral("Объём инфузии = контур + поддержание + замещение кровопотери + рана; ") + terms
        + QStringLiteral("\nзамещение = кровопотеря × ") + replacementBandsTooltip(locale, ReplacementPart::Total);
    tips.crystalloids = QStringLiteral("Кристаллоиды = контур + поддержание + рана (как в объёме инфузии) + "
                                       "замещение × доля: ")
        + replacementBandsTooltip(locale, ReplacementPart::Crystalloids)
        + QStringLiteral("\nзамещение = кровопотеря × ") + replacementBandsTooltip(locale, ReplacementPart::Total);
    tips.bloodVolume = QStringLiteral("Расчётный должный ОЦК = масса × 70 мл/кг");
    return tips;
}

Outputs Outputs::emptied()
{
    return { QString(), QString(), QString(), QString(), QString() };
}

desktop::Outcome<Outputs, Field> compute(const Inputs &in, const QLocale &locale)
{
    // The lists the window always checked come first, so that each such case keeps its message.
    const bool ventilated = !TextEquals(in.breathing, spontaneousBreathing);
    if (const auto missing = firstMissing<Field>({
            { &Inputs::breathing, !factorOfItem(ventilationLossPerHour, in.breathing), missing_input::ventilation },
            { &Inputs::trauma, !factorOfItem(traumaLossPerKgHour, in.trauma),
                QStringLiteral("Выберите тип операционной травмы!") },
            { &Inputs::age, isMissingNumber(in.age), missing_input::age },
            { &Inputs::mass, isMissingNumber(in.mass), missing_input::mass },
            { &Inputs::ventilationHours, ventilated && isMissingNumber(in.ventilationHours),
                missing_input::ventilationHours },
            { &Inputs::operationHours, isMissingNumber(in.operationHours), QStringLiteral("Введите время операции!") },
        }))
        return missingInputOutcome<Outputs>(*missing);

    const Calc calc(locale);
    return guarded(Outputs::emptied(), [&] { return computeGuarded(in, calc); });
}

StartingTexts startingTexts()
{
    // Both prompts are rows of neither table, so compute asks for a pick until one is made.
    return { breathingPrompt, traumaPrompt };
}

} // namespace intraoperative_infusion
