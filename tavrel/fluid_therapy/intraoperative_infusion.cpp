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

Outcome<Outputs> computeGuarded(const Inputs &in, const Calc &calc)
{
    const float age = singleOf(calc, in.age);
    const float mass = singleOf(calc, in.mass);
    const float bloodLoss = singleOf(calc, in.bloodLoss);
    const ReplacementParts replacement = BloodLossReplacement(calc, mass, bloodLoss);

    // Both lists are checked before anything is written, so that a stopped computation
    // leaves no new figure beside an old total.
    const float ventilationLoss = calc.single(
        calc.number(in.ventilationHours) * factorOfItem(ventilationLossPerHour, in.breathing).value_or(0));
    if (isUnchosen(in.breathing, breathingPrompt))
        return { {}, missingVentilation() };

    const float traumaLoss = calc.single(
        double(mass) * factorOfItem(traumaLossPerKgHour, in.trauma).value_or(0) * calc.number(in.operationHours));
    if (isUnchosen(in.trauma, traumaPrompt))
        return missingChoiceOutcome<Outputs>(QStringLiteral("Выберите тип операционной травмы!"));

    const float hours = calc.single(calc.number(in.fastingHours) + calc.number(in.ventilationHours));
    const float maintenance = calc.single(mass * requirementPerKgByAge(age) / 24 * hours);

    Outputs out;
    out.colloids = calc.singleText(replacement.colloids);
    out.bloodProducts = calc.singleText(replacement.bloodProducts);
    out.total = calc.singleText(double(ventilationLoss) + maintenance + replacement.total + traumaLoss);
    out.crystalloids = calc.singleText(double(ventilationLoss) + maintenance + traumaLoss + replacement.crystalloids);
    out.bloodVolume = calc.singleText(mass * 70.0);
    return { out, std::nullopt };
}

} // namespace

// Beside the computation above and built from its tables: a changed constant there
// changes its words here.
Tooltips tooltips(const QLocale &locale)
{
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

Outcome<Outputs> compute(const Inputs &inputs, const QLocale &locale)
{
    const Calc calc(locale);
    return guarded(Outputs::emptied(), [&] { return computeGuarded(inputs, calc); });
}

StartingTexts startingTexts()
{
    return { breathingPrompt, traumaPrompt };
}

} // namespace IntraoperativeInfusion
