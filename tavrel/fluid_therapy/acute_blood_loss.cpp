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

FormUpdate computeGuarded(const FormTexts &in, const Calc &calc)
{
    const float mass = singleIn(calc, in, QStringLiteral("Text1"));
    const float bloodLoss = singleIn(calc, in, QStringLiteral("Text2"));
    const ReplacementParts replacement = BloodLossReplacement(calc, mass, bloodLoss);

    const std::optional<double> perKg = factorOfItem(bloodVolumePerKgBySex, in.value(QStringLiteral("Combo1")));
    if (!perKg)
        return missingChoice(QStringLiteral("Ну и какой-же все-таки пол?"));
    const float bloodVolume = calc.single(mass * *perKg);

    FormUpdate update;
    update.set(QStringLiteral("Label14"), calc.singleText(replacement.colloids));
    update.set(QStringLiteral("Label15"), calc.singleText(replacement.bloodProducts));
    update.set(QStringLiteral("Label13"), calc.singleText(replacement.crystalloids));
    update.set(QStringLiteral("Label12"),
        calc.singleText(double(replacement.crystalloids) + replacement.bloodProducts + replacement.colloids));
    update.set(QStringLiteral("Label10"), calc.singleText(bloodVolume));
    // Without a body mass the loss is shown against 1 ml, as a plain multiple of 100 %.
    const float lossBase = bloodVolume == 0 ? 1.0f : bloodVolume;
    update.set(QStringLiteral("Label11"), calc.singleText(calc.quotient(bloodLoss * 100.0, lossBase)));
    return update;
}

} // namespace

const QStringList &inputFields()
{
    static const QStringList fields { QStringLiteral("Text1"), QStringLiteral("Combo1"), QStringLiteral("Text2") };
    return fields;
}

const QStringList &outputFields()
{
    static const QStringList fields { QStringLiteral("Label14"), QStringLiteral("Label15"), QStringLiteral("Label13"),
        QStringLiteral("Label12"), QStringLiteral("Label10"), QStringLiteral("Label11") };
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
    update.set(QStringLiteral("Combo1"), QStringLiteral("мужской"));
    return update;
}

FormUpdate reset()
{
    FormUpdate update;
    emptyFields(update, { QStringLiteral("Text1"), QStringLiteral("Text2") });
    emptyFields(update,
        { QStringLiteral("Label10"), QStringLiteral("Label11"), QStringLiteral("Label12"), QStringLiteral("Label13"),
            QStringLiteral("Label14"), QStringLiteral("Label15") });
    update.set(QStringLiteral("Combo1"), QString());
    return update;
}

} // namespace AcuteBloodLoss
