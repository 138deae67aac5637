#include "fluid_therapy/acute_blood_loss.h"

#include "fluid_therapy/blood_loss_replacement.h"
#include "fluid_therapy/field_values.h"
#include "fluid_therapy/item_factors.h"
#include "shell/guarded_calc.h"

namespace AcuteBloodLoss
{
namespace
{

// Expected circulating blood volume, ml per kg, by sex.
const ItemFactor bloodVolumePerKgBySex[] = {
    { QStringLiteral("женский"), 65 },
    { QStringLiteral("мужской"), 75 },
};

Outcome<Outputs> computeGuarded(const Inputs &in, const Calc &calc)
{
    const float mass = singleOf(calc, in.mass);
    const float bloodLoss = singleOf(calc, in.bloodLoss);
    const ReplacementParts replacement = BloodLossReplacement(calc, mass, bloodLoss);

    const std::optional<double> perKg = factorOfItem(bloodVolumePerKgBySex, in.sex);
    if (!perKg)
        return missingChoiceOutcome<Outputs>(QStringLiteral("Ну и какой-же все-таки пол?"));
    const float bloodVolume = calc.single(mass * *perKg);

    Outputs out;
    out.colloids = calc.singleText(replacement.colloids);
    out.bloodProducts = calc.singleText(replacement.bloodProducts);
    out.crystalloids = calc.singleText(replacement.crystalloids);
    out.replacement
        = calc.singleText(double(replacement.crystalloids) + replacement.bloodProducts + replacement.colloids);
    out.bloodVolume = calc.singleText(bloodVolume);
    // Without a body mass the loss is shown against 1 ml, as a plain multiple of 100 %.
    const float lossBase = bloodVolume == 0 ? 1.0f : bloodVolume;
    out.lossPercent = calc.singleText(calc.quotient(bloodLoss * 100.0, lossBase));
    return { out, std::nullopt };
}

} // namespace

// Beside the computation above and built from its tables: a changed constant there
// changes its words here.
Tooltips tooltips(const QLocale &locale)
{
    Tooltips tips;
    tips.colloids = replacementPartTooltip(locale, QStringLiteral("Коллоиды"), ReplacementPart::Colloids);
    tips.bloodProducts
        = replacementPartTooltip(locale, QStringLiteral("Препараты крови"), ReplacementPart::BloodProducts);
    tips.crystalloids = replacementPartTooltip(locale, QStringLiteral("Кристаллоиды"), ReplacementPart::Crystalloids);
    tips.replacement = QStringLiteral("Возмещающий объём = кристаллоиды + препараты крови + коллоиды");
    tips.bloodVolume
        = QStringLiteral("Должный ОЦК = масса × мл/кг по полу: ") + itemFactorsTooltip(locale, bloodVolumePerKgBySex);
    tips.lossPercent = QStringLiteral("Потеря ОЦК, % = кровопотеря × 100 / должный ОЦК");
    return tips;
}

Outputs Outputs::emptied()
{
    return { QString(), QString(), QString(), QString(), QString(), QString() };
}

Outcome<Outputs> compute(const Inputs &inputs, const QLocale &locale)
{
    const Calc calc(locale);
    return guarded(Outputs::emptied(), [&] { return computeGuarded(inputs, calc); });
}

StartingTexts startingTexts()
{
    return { QStringLiteral("мужской") };
}

} // namespace AcuteBloodLoss
