/*
 * Computes a period's water balance from typed texts. compute first checks the required inputs in
 * a fixed order and returns the first missing one with its message and focus. Only then does it
 * run computeGuarded under guarded, which turns a computation fault into emptied outputs. Each
 * intermediate is narrowed to float through calc.single, and tooltips states the same formulas in
 * words, taking the ml/kg wording from the age table.
 */
#include "fluid_therapy/water_balance.h"

#include "fluid_therapy/field_values.h"
#include "fluid_therapy/item_factors.h"
#include "fluid_therapy/missing_choices.h"
#include "shell/calc.h"
#include "shell/required_inputs.h"
#include "shell/tooltip_text.h"

namespace water_balance
{
namespace
{

// Daily physiological fluid requirement by age group, ml per kg.
const ItemFactor requirementPerKgByAgeGroup[] = {
    { QStringLiteral("<65"), 30 },
    { QStringLiteral("65-75"), 25 },
    { QStringLiteral(">75"), 20 },
};

// Respiratory loss for the period. Spontaneous breathing has no lower limit: a rate
// below 18 counts as a gain.
double respiratoryLoss(Breathing breathing, double breathingRate, float mass, float hours)
{
    // Spontaneous breathing loses (rate − 18) ml per kg a day, scaled to the hours: rate 20, 70 kg
    // and 24 h give 140. Dry ventilation loses a flat 500 ml a day.
    switch (breathing) {
    case Breathing::Spontaneous:
        return (breathingRate - 18) * mass / 24 * hours;
    case Breathing::HumidifiedVentilation:
        return 0;
    case Breathing::DryVentilation:
        return 500.0 / 24 * hours;
    }
    return 0;
}

// Runs only after compute has checked its inputs. Intravenous, enteral, diuresis, drains and
// gastric are never checked, and the tests show an empty one counting as 0.
desktop::Outcome<Outputs, Field> computeGuarded(const Inputs &in, const Calc &calc)
{
    const float mass = singleOf(calc, in.mass);
    const float intravenous = singleOf(calc, in.intravenous);
    const float enteral = singleOf(calc, in.enteral);
    const float diuresis = singleOf(calc, in.diuresis);
    const float drains = singleOf(calc, in.drains);
    const float gastric = singleOf(calc, in.gastric);
    const float hours = singleOf(calc, in.hours);

    // The dereference relies on compute having rejected any age group not in the table.
    const float requirement = calc.single(mass * *factorOfItem(requirementPerKgByAgeGroup, in.ageGroup));
    // The rate text is read even under ventilation, but respiratoryLoss uses it only for
    // spontaneous breathing.
    const float respiratory = calc.single(respiratoryLoss(in.breathing, calc.number(in.breathingRate), mass, hours));
    // A daily term, not scaled by the hours: 0.1 of the daily requirement per degree above 37, and
    // negative below it.
    const float fever = calc.single((calc.number(in.temperature) - 37) * 0.1 * requirement);
    const float extrarenal = calc.single(requirement * 0.4 / 24 * hours);
    // Summed in double, starting from enteral, then narrowed once.
    const float balance
        = calc.single(double(enteral) + intravenous - diuresis - gastric - respiratory - fever - drains - extrarenal);

    Outputs out;
    out.balance = calc.singleText(balance);
    // The requirement and its 0.6 diuresis and 0.4 extrarenal shares are scaled to the period, and
    // the last two are written in double.
    out.requirement = calc.singleText(double(requirement) / 24 * hours);
    out.physiologicalDiuresis = calc.doubleText(requirement * 0.6 / 24 * hours);
    out.extrarenalLosses = calc.doubleText(requirement * 0.4 / 24 * hours);
    return { out, std::nullopt };
}

} // namespace

// Beside the computation above and built from its table: a changed constant there
// changes its words here.
Tooltips tooltips(const QLocale &locale)
{
    Tooltips tips;
    tips.balance = tooltipText(locale,
        QStringLiteral("Гидробаланс = энтерально + в/в − диурез − зонд − дыхание − (t − 37) × %1 × суточная "
                       "потребность − дренажи − внепочечные потери\nдыхание: самостоятельное (ЧДД − 18) × масса / 24 "
                       "× часы; ИВЛ с увлажнением 0; ИВЛ без увлажнения 500 / 24 × часы"),
        { 0.1 });
    tips.requirement = QStringLiteral("Потребность за период = масса × мл/кг / 24 × часы; мл/кг по возрасту: ")
        + itemFactorsTooltip(locale, requirementPerKgByAgeGroup);
    tips.physiologicalDiuresis = tooltipText(
        locale, QStringLiteral("Физиологический диурез = суточная потребность × %1 / 24 × часы"), { 0.6 });
    tips.extrarenalLosses
        = tooltipText(locale, QStringLiteral("Внепочечные потери = суточная потребность × %1 / 24 × часы"), { 0.4 });
    return tips;
}

Outputs Outputs::emptied()
{
    return { QString(), QString(), QString(), QString() };
}

desktop::Outcome<Outputs, Field> compute(const Inputs &in, const QLocale &locale)
{
    // The order decides which message shows when several inputs are missing, and the rate is
    // required only under spontaneous breathing.
    if (const auto missing = firstMissing<Field>({
            { &Inputs::mass, isMissingNumber(in.mass), missing_input::mass },
            { &Inputs::ageGroup, !factorOfItem(requirementPerKgByAgeGroup, in.ageGroup),
                QStringLiteral("Выберите возраст!") },
            { &Inputs::breathingRate, in.breathing == Breathing::Spontaneous && isMissingNumber(in.breathingRate),
                missing_input::breathingRate },
            { &Inputs::temperature, isMissingNumber(in.temperature), QStringLiteral("Введите температуру тела!") },
            { &Inputs::hours, isMissingNumber(in.hours), QStringLiteral("Введите количество часов!") },
        }))
        return missingInputOutcome<Outputs>(*missing);

    const Calc calc(locale);
    // guarded receives emptied() as the outputs for a fault, such as a mass beyond the float
    // range.
    return guarded(Outputs::emptied(), [&] { return computeGuarded(in, calc); });
}

StartingTexts startingTexts()
{
    return { QStringLiteral("<65"), QStringLiteral("37"), QStringLiteral("24") };
}

} // namespace water_balance
