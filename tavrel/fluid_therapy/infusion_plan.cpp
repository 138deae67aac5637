/*
 * Computes the infusion plan for a coming period from typed texts. compute first checks the
 * required inputs in a fixed order, and if one is missing it returns that input's message and
 * field without computing. Otherwise it builds a Calc for the locale and runs computeGuarded under
 * guarded, with Outputs::emptied as the result a fault leaves. computeGuarded adds up the daily
 * terms (requirement, drains, gastric tube, fever, sodium or haematocrit correction and breathing)
 * and scales them to the chosen hours. tooltips words the same formulas, and startingTexts and
 * isSpontaneousBreathing serve the window's lists and its reset.
 */
#include "fluid_therapy/infusion_plan.h"

#include "fluid_therapy/field_values.h"
#include "fluid_therapy/missing_choices.h"
#include "fluid_therapy/respiratory_term.h"
#include "shell/calc.h"
#include "shell/required_inputs.h"
#include "shell/tooltip_text.h"

namespace infusion_plan
{
namespace
{

// Daily physiological fluid requirement by age.
float fluidRequirement(const Calc &calc, float age, float mass)
{
    // Example: age 40 and mass 70 give 70 × 30 = 2100 ml, age 65 gives 1750, and age 70 or older
    // gives 1400.
    if (age <= 60)
        return calc.single(mass * 30.0);
    // Age 70 falls in the upper band here and in the middle one of the balance plan: intended.
    if (age < 70)
        return calc.single(mass * 25.0);
    return calc.single(mass * 20.0);
}

// Correction for hypernatraemia, haemoconcentration or hyponatraemia, in this order.
float sodiumOrHaematocritTerm(const Calc &calc, float sodium, float haematocrit, float mass)
{
    // Only the first matching case counts, so sodium 150 with haematocrit 45 takes the sodium
    // branch alone. Example with mass 70: sodium 150 gives 5 / 145 × 150 × 70 ≈ 362 ml, and
    // haematocrit 44 gives 4 / 40 × 100 × 70 = 700 ml.
    if (sodium > 145)
        return calc.single((sodium - 145.0) / 145 * 150 * mass);
    if (haematocrit > 40)
        return calc.single((haematocrit - 40.0) / 40 * 100 * mass);
    // This branch measures from 142, not from its 132 threshold, so its result is negative and
    // lowers the volume: sodium 130 with mass 70 gives −12 / 142 × 150 × 70 ≈ −887 ml.
    if (sodium < 132)
        return calc.single((sodium - 142.0) / 142 * 150 * mass);
    return 0.0f;
}

desktop::Outcome<Outputs, Field> computeGuarded(const Inputs &in, const Calc &calc)
{
    const float age = singleOf(calc, in.age);
    const float mass = singleOf(calc, in.mass);
    const float requirement = fluidRequirement(calc, age, mass);

    float sodium = singleOf(calc, in.sodium);
    // The defaults 140 and 38 fall in none of the three branches, so an unset sodium or
    // haematocrit adds no correction.
    if (sodium == 0)
        sodium = 140;
    float haematocrit = singleOf(calc, in.haematocrit);
    if (haematocrit == 0)
        haematocrit = 38;
    const float drains = singleOf(calc, in.drains);
    const float gastric = singleOf(calc, in.gastric);

    // Example: 37 °C with a requirement of 2100 gives 2 × 0.1 × 2100 = 420 ml, and 35 °C gives
    // nothing.
    const double temperature = calc.number(in.temperature);
    const float fever = calc.single((temperature - 35) * 0.1 * requirement);

    const float respiratory = respiratoryTerm(calc, in.ventilation, expectedVentilationItems(),
        calc.number(in.ventilationHours), calc.number(in.breathingRate), mass);

    const float correction = sodiumOrHaematocritTerm(calc, sodium, haematocrit, mass);
    const double hours = calc.number(in.hours);
    // The sum is a daily figure, and dividing by 24 and multiplying by the hours gives the
    // period's share. Example: requirement 2100 plus fever 420, with every other term 0, gives
    // 2520 for 24 hours and 1260 for 12.
    const double dailySum = double(drains) + requirement + gastric + fever + correction + respiratory;
    const float volume = calc.single(dailySum / 24 * hours);

    Outputs out;
    out.requirement = calc.singleText(requirement);
    out.physiologicalDiuresis = calc.doubleText(requirement * 0.6);
    out.physiologicalLosses = calc.doubleText(requirement * 0.4);
    out.bloodVolume = calc.singleText(mass * 70.0);
    out.volume = calc.singleText(volume);
    // The same 60 % as the physiological diuresis, scaled to the period: 2100 × 0.6 / 24 × 12 =
    // 630 for 12 hours.
    out.expectedDiuresis = calc.doubleText(requirement * 0.6 / 24 * hours);
    return { out, std::nullopt };
}

} // namespace

// Beside the computation above: a changed constant there changes its words here.
Tooltips tooltips(const QLocale &locale)
{
    Tooltips tips;
    tips.requirement = QStringLiteral("Физиологическая потребность = масса × 30 мл/кг при возрасте до 60 лет "
                                      "включительно, 25 — старше 60 и моложе 70, 20 — от 70 лет");
    tips.physiologicalDiuresis
        = tooltipText(locale, QStringLiteral("Физиологический диурез = потребность × %1"), { 0.6 });
    tips.physiologicalLosses
        = tooltipText(locale, QStringLiteral("Физиологические потери = потребность × %1"), { 0.4 });
    tips.bloodVolume = QStringLiteral("Расчётный ОЦК = масса × 70 мл/кг");
    // The breathing line comes from respiratoryTermTooltip, so it stays with respiratoryTerm's
    // formula.
    tips.volume
        = tooltipText(locale,
              QStringLiteral("Объём инфузии = (дренажи + потребность + зонд + лихорадка + Na/Ht + дыхание) / 24 "
                             "× часы; лихорадка = (t − 35) × %1 × потребность\n"
                             "Na/Ht: Na > 145: (Na − 145) / 145 × 150 × масса, иначе Ht > 40: (Ht − 40) / 40 "
                             "× 100 × масса, иначе Na < 132: (Na − 142) / 142 × 150 × масса; пустое или 0: Na = 140, "
                             "Ht = 38\n"),
              { 0.1 })
        + respiratoryTermTooltip();
    tips.expectedDiuresis
        = tooltipText(locale, QStringLiteral("Расчётный диурез = потребность × %1 / 24 × часы"), { 0.6 });
    return tips;
}

Outputs Outputs::emptied()
{
    // Each output holds an empty text rather than nullopt, so this result blanks every figure
    // instead of leaving the old ones.
    return { QString(), QString(), QString(), QString(), QString(), QString() };
}

desktop::Outcome<Outputs, Field> compute(const Inputs &in, const QLocale &locale)
{
    // The lists the window always checked come first, so that each such case keeps its message.
    const bool spontaneous = isSpontaneousBreathing(in.ventilation);
    // An unchosen list together with an empty age reports the ventilation message and field. The
    // list pick decides which one of breathing rate and ventilation hours is required. Sodium,
    // haematocrit, drains and gastric losses are never required.
    if (const auto missing = firstMissing<Field>({
            { &Inputs::ventilation, isVentilationUnchosen(in.ventilation, expectedVentilationItems()),
                missing_input::ventilation },
            { &Inputs::temperature, isMissingNumber(in.temperature), missing_input::temperature },
            { &Inputs::age, isMissingNumber(in.age), missing_input::age },
            { &Inputs::mass, isMissingNumber(in.mass), missing_input::mass },
            { &Inputs::breathingRate, spontaneous && isMissingNumber(in.breathingRate), missing_input::breathingRate },
            { &Inputs::ventilationHours, !spontaneous && isMissingNumber(in.ventilationHours),
                missing_input::ventilationHours },
            { &Inputs::hours, isMissingNumber(in.hours), missing_input::hours },
        }))
        return missingInputOutcome<Outputs>(*missing);

    const Calc calc(locale);
    // The lambda captures calc by reference, and calc lives until guarded returns.
    return guarded(Outputs::emptied(), [&] { return computeGuarded(in, calc); });
}

StartingTexts startingTexts()
{
    // The temperature list starts at 37 and the hours list at 24, so a fresh or reset form already
    // passes those two checks.
    return { QStringLiteral("37"), ventilationPrompt, QStringLiteral("24") };
}

bool isSpontaneousBreathing(const QString &listText)
{
    // The comparison uses the coming-period item texts.
    return breathesSpontaneously(listText, expectedVentilationItems());
}

} // namespace infusion_plan
