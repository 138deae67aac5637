/*
 * Computes the replacement of an acute blood loss from mass, sex and the lost volume. compute
 * checks the sex first, then mass, then loss, and returns a missing-input outcome for the first
 * one absent. Otherwise it builds a Calc for the locale and runs computeGuarded through guarded,
 * with Outputs::emptied as the outputs a fault leaves. computeGuarded takes the three parts from
 * BloodLossReplacement, adds them up, and derives the expected circulating volume from the per-sex
 * table and the loss as a percentage of it. tooltips reads the same table, so its text follows the
 * factors.
 */
#include "fluid_therapy/acute_blood_loss.h"

#include "fluid_therapy/blood_loss_replacement.h"
#include "fluid_therapy/field_values.h"
#include "fluid_therapy/item_factors.h"
#include "fluid_therapy/missing_choices.h"
#include "shell/calc.h"
#include "shell/required_inputs.h"

namespace acute_blood_loss
{
namespace
{

// Expected circulating blood volume, ml per kg, by sex.
const ItemFactor bloodVolumePerKgBySex[] = {
    { QStringLiteral("женский"), 65 },
    { QStringLiteral("мужской"), 75 },
};

desktop::Outcome<Outputs, Field> computeGuarded(const Inputs &in, const Calc &calc)
{
    // The texts are read through calc, so they are parsed with the window's locale.
    const float mass = singleOf(calc, in.mass);
    const float bloodLoss = singleOf(calc, in.bloodLoss);
    const ReplacementParts replacement = BloodLossReplacement(calc, mass, bloodLoss);

    // Dereferencing is sound only because compute has already refused a sex that is not in the
    // table. For example, 70 kg and "мужской" give 70 × 75 = 5250 ml.
    const float bloodVolume = calc.single(mass * *factorOfItem(bloodVolumePerKgBySex, in.sex));

    Outputs out;
    out.colloids = calc.singleText(replacement.colloids);
    out.bloodProducts = calc.singleText(replacement.bloodProducts);
    out.crystalloids = calc.singleText(replacement.crystalloids);
    // The first part is widened to double, so the three parts are added in double before being
    // written as single-precision text.
    out.replacement
        = calc.singleText(double(replacement.crystalloids) + replacement.bloodProducts + replacement.colloids);
    out.bloodVolume = calc.singleText(bloodVolume);
    // For example, a loss of 1050 ml against 5250 ml gives 1050 × 100 / 5250 = 20.
    out.lossPercent = calc.singleText(calc.quotient(bloodLoss * 100.0, bloodVolume));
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
    // The per-sex factors are listed from the table itself, so changing 65 or 75 changes this text
    // as well.
    tips.bloodVolume
        = QStringLiteral("Должный ОЦК = масса × мл/кг по полу: ") + itemFactorsTooltip(locale, bloodVolumePerKgBySex);
    tips.lossPercent = QStringLiteral("Потеря ОЦК, % = кровопотеря × 100 / должный ОЦК");
    return tips;
}

Outputs Outputs::emptied()
{
    // All six outputs are set to empty text rather than left unset, so a fault clears each field
    // instead of keeping stale results.
    return { QString(), QString(), QString(), QString(), QString(), QString() };
}

desktop::Outcome<Outputs, Field> compute(const Inputs &in, const QLocale &locale)
{
    // The sex the window always asked for comes first, so that a reset window keeps asking for it.
    if (const auto missing = firstMissing<Field>({
            { &Inputs::sex, !factorOfItem(bloodVolumePerKgBySex, in.sex),
                QStringLiteral("Ну и какой-же все-таки пол?") },
            { &Inputs::mass, isMissingNumber(in.mass), missing_input::mass },
            { &Inputs::bloodLoss, isMissingNumber(in.bloodLoss), QStringLiteral("Введите объем кровопотери!") },
        }))
        return missingInputOutcome<Outputs>(*missing);

    // Numbers are read and written with the given locale's separators.
    const Calc calc(locale);
    return guarded(Outputs::emptied(), [&] { return computeGuarded(in, calc); });
}

StartingTexts startingTexts()
{
    // The sex list starts on "мужской".
    return { QStringLiteral("мужской") };
}

} // namespace acute_blood_loss
