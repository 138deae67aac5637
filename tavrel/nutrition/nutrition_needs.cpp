/*
 * Validates the needs inputs in a fixed order: empty texts, a zero height or mass, then list
 * choices. Each failure returns a message, and a field to focus on where one applies, with the
 * needs left as they were. Once the inputs pass, computeNeeds runs under guarded into a fresh
 * record, and only a completed run replaces result.needs. needsTooltips puts the same constants
 * and tables into words.
 */
#include "nutrition/nutrition_needs.h"

#include "nutrition/nutrient_energy.h"
#include "nutrition/nutrition_factors.h"
#include "shell/calc.h"
#include "shell/numeric_rules.h"
#include "shell/required_inputs.h"
#include "shell/tooltip_text.h"

namespace trofic
{
namespace
{

// Fills needs step by step while it builds the output texts. A throw partway through leaves needs
// half filled, and CalcNutritionNeeds then discards it.
NeedsOutputs computeNeeds(
    const NeedsInputs &in, const NutritionNeeds &previous, const Calc &calc, NutritionNeeds &needs)
{
    const double age = calc.number(in.age);
    const double height = calc.number(in.height);
    const double mass = calc.number(in.mass);
    needs.mass = calc.single(mass);

    const SexConstants sex = sexConstants(in.sex);
    // Example, "мужской", 70 kg, 175 cm, 40 years: 70 × 13.7 + 66 + 175 × 5 − 40 × 6.8 = 959 + 66
    // + 875 − 272 = 1628 kcal.
    const float basal = calc.single(mass * sex.perKg + sex.base + height * sex.perCm - age * sex.perYear);

    const float activity = activityFactor(in.activity);
    const float injury = injuryFactor(in.injury);
    const float thermal = thermalFactor(in.fever);

    // Example: 175 − 100 − (175 − 152) × 0.2 = 70.4 kg. The ratio 70 / 70.4 × 100 ≈ 99.4 % gives
    // the factor 1.0.
    const float recommended = calc.single(height - 100 - (height - 152) * sex.heightShare);
    // Actual over recommended mass: the factor raises the need of an undernourished patient
    // by the grade of the weight deficit (below 90, 80 and 70 % of the recommended mass).
    const double ratio = calc.finite(calc.quotient(mass, recommended) * 100);
    const float weightState = weightStateFactor(ratio);

    const float proteinCap = calc.single(mass * proteinCapPerKg);
    // Example with activity 1.2, injury 1.3 and no fever: 1628 × 1.2 × 1.3 ≈ 2540 kcal. This is
    // under the cap of 70 × 40 = 2800 kcal.
    needs.energy = capped(
        calc.single(double(basal) * activity * thermal * injury * weightState), calc.single(mass * energyCapPerKg));
    // Example: 70 × 1.2 × 1.3 = 109.2 g, under the cap of 140 g.
    needs.protein = capped(calc.single(mass * activity * injury * thermal), proteinCap);

    // Example: 2540 − 109.2 × 4 ≈ 2103 kcal left for lipid and carbohydrate.
    const double nonProteinEnergy = double(needs.energy) - needs.protein * kcalPerGramProtein;
    const std::optional<double> share = lipidShare(in.respiratoryFailure);
    // A text that names no degree of respiratory failure leaves the lipid need as it was.
    const float lipid = share ? lipidOfShare(calc, nonProteinEnergy, *share) : previous.lipid;
    // Lipid is held to the protein cap of 2 g/kg. With a share of 0.33 the example gives 2103 ×
    // 0.33 / 9 ≈ 77 g.
    needs.lipid = capped(lipid, proteinCap);

    // Example: (2103 − 77 × 9) / 4 ≈ 352 g, under the cap of 6 g/kg (420 g).
    needs.carbohydrate = capped(carbohydrateOfRest(calc, nonProteinEnergy, needs.lipid),
        calc.single(double(needs.mass) * carbohydrateCapPerKg));
    // Example: an age of 40 gives 30 ml/kg, so 70 kg needs 2100 ml.
    needs.water = calc.single(mass * waterPerKg(age));

    const double heightInMetres = height / 100;
    // Example: 70 / 1.75² ≈ 22.9, which gives "Эйтрофия".
    const float bodyMassIndex = calc.single(calc.quotient(mass, heightInMetres * heightInMetres));

    NeedsOutputs out;
    out.basalMetabolism = calc.singleText(basal);
    out.energy = calc.singleText(needs.energy);
    out.protein = calc.singleText(needs.protein);
    out.lipid = calc.singleText(needs.lipid);
    out.carbohydrate = calc.singleText(needs.carbohydrate);
    out.water = calc.singleText(needs.water);
    out.bodyMassIndex = calc.singleText(bodyMassIndex);
    out.nutritionalState = nutritionalState(bodyMassIndex);
    out.recommendedMass = calc.singleText(recommended);
    return out;
}

} // namespace

// Beside the computation above and built from its constants and tables: a changed constant
// there changes its words here.
NeedsTooltips needsTooltips(const QLocale &locale)
{
    NeedsTooltips tips;
    tips.basalMetabolism = QStringLiteral("Основной обмен, ккал/сут: ") + basalMetabolismTooltip(locale);
    tips.energy = tooltipText(locale,
                      QStringLiteral("Энергия = основной обмен × активность × температура × травма × дефицит массы, не "
                                     "больше %1 ккал/кг\n"),
                      { energyCapPerKg })
        + QStringLiteral("активность: ") + activityFactorsTooltip(locale) + QStringLiteral("\nтемпература: ")
        + thermalFactorsTooltip(locale) + QStringLiteral("\nтравма: ") + injuryFactorsTooltip(locale)
        + QStringLiteral("\nдефицит массы (масса / рекомендуемая): ") + weightStateFactorsTooltip(locale);
    tips.protein = tooltipText(locale,
        QStringLiteral("Белки, г = масса × активность × травма × температура, не больше %1 г/кг"), { proteinCapPerKg });
    tips.lipid = tooltipText(locale,
                     QStringLiteral("Жиры, г = (энергия − белки × %1) × доля / %2, не больше %3 г/кг\nдоля по "
                                    "дыхательной недостаточности: "),
                     { kcalPerGramProtein, kcalPerGramLipid, proteinCapPerKg })
        + lipidSharesTooltip(locale) + QStringLiteral("; иной текст — жиры прежнего расчёта");
    tips.carbohydrate = tooltipText(locale,
        QStringLiteral("Углеводы, г = (энергия − белки × %1 − жиры × %2) / %3, не больше %4 г/кг"),
        { kcalPerGramProtein, kcalPerGramLipid, kcalPerGramCarbohydrate, carbohydrateCapPerKg });
    tips.water = QStringLiteral("Вода, мл = масса × ") + waterPerKgTooltip(locale);
    tips.bodyMassIndex = QStringLiteral("ИМТ = масса / (рост в м)²");
    tips.nutritionalState = QStringLiteral("По ИМТ, границы включительно: ") + nutritionalStatesTooltip(locale);
    tips.recommendedMass = QStringLiteral("Рекомендуемая масса = ") + recommendedMassTooltip(locale);
    return tips;
}

NeedsResult CalcNutritionNeeds(const NeedsInputs &inputs, const NutritionNeeds &previous, const QLocale &locale)
{
    NeedsResult result;
    // Starts from the previous needs, so every early return below leaves them as they were.
    result.needs = previous;

    // A blank text is not empty: it reads as 0 like any unreadable entry.
    for (const auto &[input, text] : { std::pair { NeedsInput::Age, inputs.age },
             std::pair { NeedsInput::Height, inputs.height }, std::pair { NeedsInput::Mass, inputs.mass } }) {
        // Age, height and mass are checked in that order, and the first empty one gets the focus.
        if (text.isEmpty()) {
            result.outcome.message = desktop::Message { QStringLiteral("Введите значения!"),
                QStringLiteral("Не все параметры заданы"), desktop::Message::Icon::None };
            result.focus = input;
            return result;
        }
    }
    // A zero mass or height would leave half the figures computed and half stale.
    if (NumberFromText(inputs.height) == 0 || NumberFromText(inputs.mass) == 0) {
        result.outcome
            = missingChoiceOutcome<NeedsOutputs>(QStringLiteral("Масса тела и рост должны быть больше нуля!"));
        return result;
    }
    // Without an age, a sex, an activity or an injury of the lists the basal metabolism and
    // the needs built on it would be made up (a basal metabolism of 0, negative lipids).
    if (const auto missing = firstMissing<NeedsInput>({
            { NeedsInput::Age, isMissingNumber(inputs.age), QStringLiteral("Введите возраст!") },
            { NeedsInput::Sex, !isSexItem(inputs.sex), QStringLiteral("Ну и какой-же все-таки пол?") },
            { NeedsInput::Activity, !isActivityItem(inputs.activity), QStringLiteral("Выберите фактор активности!") },
            { NeedsInput::Injury, !isInjuryItem(inputs.injury), QStringLiteral("Выберите фактор увечья!") },
        })) {
        result.outcome.message = missingChoiceMessage(missing->message);
        result.focus = missing->field;
        return result;
    }

    const Calc calc(locale);
    // A fresh record, so that a computation that throws never touches the previous needs.
    NutritionNeeds needs;
    result.outcome = guarded(everyOutputEmptied<NeedsOutputs>(), [&] {
        const NeedsOutputs out = computeNeeds(inputs, previous, calc, needs);
        // Set only after computeNeeds returns, so a throw leaves it false.
        result.computed = true;
        return desktop::Outcome<NeedsOutputs> { out, std::nullopt };
    });
    // Only a completed computation replaces the needs that the follow-up windows read.
    if (result.computed)
        result.needs = needs;
    return result;
}

} // namespace trofic
