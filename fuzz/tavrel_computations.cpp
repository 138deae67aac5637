// The calculators of tavrel, driven with fuzzed texts in every field and list: the infusion
// plans, the water balance, the blood-loss windows, the nutrition needs and the dose
// calculator. Every figure they write must be one the display rules can produce.

#include "dosing/dose_calculator.h"
#include "fluid_therapy/acute_blood_loss.h"
#include "fluid_therapy/balance_plan.h"
#include "fluid_therapy/infusion_plan.h"
#include "fluid_therapy/intraoperative_infusion.h"
#include "fluid_therapy/water_balance.h"
#include "fuzz_checks.h"
#include "nutrition/nutrition_needs.h"

#include <QLocale>

#include <initializer_list>
#include <optional>

namespace
{

// Figures only: a computation writes a number, an empty text (emptied by a fault) or leaves
// the field alone.
void checkFigures(std::initializer_list<std::optional<QString>> outputs, const char *where)
{
    // Outputs that hold no value are fields a computation leaves alone and are skipped; numberDue
    // is false, so an empty text passes.
    for (const std::optional<QString> &text : outputs) {
        if (text)
            fuzz::requireDisplayable(*text, false, where);
    }
}

// A list's text: the fuzzed text as typed, or, when it is a small number, one of the list's
// items, so that both typed texts and real picks are reached.
QString listText(const QString &fuzzed, std::initializer_list<const char *> items)
{
    // toInt must accept the whole text; "-1", or any index past the list's end, leaves the fuzzed
    // text as it stands.
    bool ok = false;
    const int index = fuzzed.toInt(&ok);
    // With the temperature list, "3" picks "39", while "39" itself is past the end and is kept as
    // typed text.
    if (ok && index >= 0 && index < int(items.size()))
        return QString::fromUtf8(items.begin()[index]);
    return fuzzed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QStringList f = fuzz::fieldTexts(data, size, 18);
    static const QLocale russian(QLocale::Russian, QLocale::Russia);
    const QString temperature = listText(f[6], { "36", "37", "38", "39", "40", "41" });
    // Both ventilation lists are picked from f[7] with the same index, so they always name the
    // same position in lists worded differently.
    const QString ventilation
        = listText(f[7], { "нет ВЛ", "с согр. и увл. газовой смеси", "без согр. и увлажн. газовой смеси" });
    const QString previousVentilation
        = listText(f[7], { "нет ВЛ", "ВЛ с увлажн. и согр. газовой смеси", "ВЛ без увлажн. и согр. газовой смеси" });
    // f[10] also reaches the water balance as a raw field, so one text serves as both a list pick
    // and a typed value.
    const QString hours = listText(f[10], { "6", "12", "24" });

    {
        const auto out = infusion_plan::compute(
            { f[0], f[1], f[2], f[3], f[4], f[5], temperature, ventilation, f[8], f[9], hours }, russian)
                             .outputs;
        checkFigures({ out.requirement, out.physiologicalDiuresis, out.physiologicalLosses, out.bloodVolume, out.volume,
                         out.expectedDiuresis },
            "infusion plan");
    }
    {
        // The balance plan gets the same patient fields as the infusion plan, plus f[11] to f[16],
        // so one fuzzed patient flows through both.
        const auto out
            = balance_plan::compute({ f[0], f[1], f[2], f[3], f[4], f[5], f[8], f[9], previousVentilation, f[11], f[12],
                                        f[13], f[14], temperature, ventilation, f[15], f[16], hours },
                russian)
                  .outputs;
        checkFigures({ out.balance, out.requirement, out.physiologicalLosses, out.physiologicalDiuresis, out.volume,
                         out.expectedDiuresis },
            "balance plan");
    }
    {
        // f[7] and f[11] feed several lists each, so one index picks breathing and the surgery
        // level together here.
        const auto out = intraoperative_infusion::compute(
            { f[0], f[1], f[2],
                listText(
                    f[7], { "спонтанное дыхание", "с согр. и увл. газовой смеси", "без согр. и увл. газовой смеси" }),
                listText(
                    f[11], { "минимальная (грыжесечение)", "умеренная (холецистэктомия)", "тяжелая (резекция кишки)" }),
                f[3], f[4], f[5] },
            russian)
                             .outputs;
        checkFigures({ out.colloids, out.bloodProducts, out.total, out.crystalloids, out.bloodVolume },
            "intra-operative infusion");
    }
    {
        // The length of f[17] modulo 3 gives 0, 1 or 2 for the cast to Breathing; a four-character
        // field gives 1.
        const auto breathing = water_balance::Breathing(f[17].size() % 3);
        // Here f[0] is the age list's pick, while the other calculators read it as a plain field.
        const auto out = water_balance::compute({ f[1], listText(f[0], { "<65", "65-75", ">75" }), f[2], f[3], f[4],
                                                    f[5], f[8], f[9], temperature, f[10], breathing },
            russian)
                             .outputs;
        checkFigures(
            { out.balance, out.requirement, out.physiologicalDiuresis, out.extrarenalLosses }, "water balance");
    }
    {
        // Only sex, taken from f[11], is a list here; the other two fields pass as typed.
        const auto out
            = acute_blood_loss::compute({ f[1], listText(f[11], { "женский", "мужской" }), f[2] }, russian).outputs;
        checkFigures(
            { out.colloids, out.bloodProducts, out.crystalloids, out.replacement, out.bloodVolume, out.lossPercent },
            "acute blood loss");
    }
    {
        // The activity, the surgery level and sex are picked from f[11], f[12] and f[14]; the
        // surgery list's first item is an empty text.
        const trofic::NeedsInputs inputs { f[0], f[1], f[2],
            listText(f[11], { "постельный режим", "палатный режим", "общий режим" }),
            listText(f[12], { "", "небольшие операции", "сепсис" }), f[13], listText(f[14], { "мужской", "женский" }),
            f[15] };
        // The needs are computed from a default-constructed NutritionNeeds, and the figures are
        // read from outcome.outputs.
        const auto out = trofic::CalcNutritionNeeds(inputs, trofic::NutritionNeeds {}, russian).outcome.outputs;
        checkFigures({ out.basalMetabolism, out.energy, out.protein, out.lipid, out.carbohydrate, out.water,
                         out.bodyMassIndex, out.recommendedMass },
            "nutrition needs");
    }
    {
        // Each "\\" in these names is one backslash in the text, so a pick matches the list items
        // written with single backslashes.
        const QString mode = listText(f[16],
            { "мкгр\\кг\\мин", "мкгр\\мин", "мл\\час из мкгр\\кг\\мин", "мл\\час из мкгр\\мин", "мг,мл,%",
                "капли\\мин" });
        const auto out = dose_calculator::compute({ mode, f[0], f[1], f[2], f[3] }, russian).outputs;
        checkFigures({ out.result, out.dailyVolume }, "dose calculator");
    }
    return 0;
}
