/*
 * Computes the previous day's fluid balance and, from it, the current day's infusion volume and
 * expected diuresis over a given number of hours. compute first checks the patient and
 * previous-day inputs. Only then does computeGuarded work out balance, requirement and the
 * physiological shares, and after that it checks the current-day inputs, so a missing current-day
 * input still returns the previous-day figures with its message. For each day, the ventilation
 * choice decides whether breathing rate or ventilation hours is required. tooltips builds its
 * texts from the same constants.
 */
#include "fluid_therapy/balance_plan.h"

#include "fluid_therapy/field_values.h"
#include "fluid_therapy/fluid_requirement.h"
#include "fluid_therapy/missing_choices.h"
#include "shell/calc.h"
#include "shell/required_inputs.h"
#include "shell/tooltip_text.h"

namespace balance_plan
{
namespace
{

// A previous-day balance beyond this (ml, either sign) is carried over by half only.
constexpr float wholeCarryLimit = 1500;

// The inputs without which nothing is computed: the patient and the previous day. In each
// table the lists the window always checked come first, so that each such case keeps its
// message.
std::optional<RequiredInput<Field>> missingPreviousDayInput(const Inputs &in)
{
    // This flag decides which of breathingRate and ventilationHours is required; at most one of
    // those two rows can report a missing input.
    const bool spontaneous = breathesSpontaneously(in.ventilation, previousDayVentilationItems());
    // The rows are listed in the order in which their messages take precedence.
    return firstMissing<Field>({
        { &Inputs::ventilation, isVentilationUnchosen(in.ventilation, previousDayVentilationItems()),
            missing_input::ventilation },
        { &Inputs::age, isMissingNumber(in.age), missing_input::age },
        { &Inputs::mass, isMissingNumber(in.mass), missing_input::mass },
        { &Inputs::breathingRate, spontaneous && isMissingNumber(in.breathingRate), missing_input::breathingRate },
        { &Inputs::ventilationHours, !spontaneous && isMissingNumber(in.ventilationHours),
            missing_input::ventilationHours },
    });
}

// The inputs of the current day, checked once the previous day's figures are computed.
std::optional<RequiredInput<Field>> missingCurrentDayInput(const Inputs &in)
{
    // These are the same checks for the current day, against the expected-ventilation list and its
    // own breathing inputs.
    const bool spontaneous = breathesSpontaneously(in.expectedVentilation, expectedVentilationItems());
    return firstMissing<Field>({
        { &Inputs::expectedVentilation, isVentilationUnchosen(in.expectedVentilation, expectedVentilationItems()),
            missing_input::ventilation },
        { &Inputs::expectedTemperature, isMissingNumber(in.expectedTemperature), missing_input::temperature },
        { &Inputs::expectedBreathingRate, spontaneous && isMissingNumber(in.expectedBreathingRate),
            missing_input::breathingRate },
        { &Inputs::expectedVentilationHours, !spontaneous && isMissingNumber(in.expectedVentilationHours),
            missing_input::ventilationHours },
        { &Inputs::hours, isMissingNumber(in.hours), missing_input::hours },
    });
}

desktop::Outcome<Outputs, Field> computeGuarded(const Inputs &in, const Calc &calc)
{
    const float age = singleOf(calc, in.age);
    const float mass = singleOf(calc, in.mass);
    // The intake and loss inputs are not among the required ones; they are read as typed.
    const float intravenous = singleOf(calc, in.intravenous);
    const float enteral = singleOf(calc, in.enteral);
    const float diuresis = singleOf(calc, in.diuresis);
    const float gastric = singleOf(calc, in.gastric);
    const float drains = singleOf(calc, in.drains);
    float temperature = singleOf(calc, in.temperature);
    // Clamping keeps the fever term at zero or above; for example, 36.5 counts as 37 and adds
    // nothing.
    if (temperature < 37)
        temperature = 37;

    const float previousRespiratory = respiratoryTerm(calc, in.ventilation, previousDayVentilationItems(),
        calc.number(in.ventilationHours), calc.number(in.breathingRate), mass);

    // Age 70 falls in the middle band here and in the upper one of the plan without balance: intended.
    const float requirement = calc.single(mass * requirementPerKgByAge(age));
    // The sum starts in double. For example, enteral 1000, intravenous 1500, diuresis 1200,
    // gastric 100, no drains, 38 °C, no respiratory term and requirement 2100 give 2500 − 1300 −
    // 210 − 840 = 150.
    const float balance = calc.single(double(enteral) + intravenous - diuresis - gastric - drains
        - (temperature - 37.0) * 0.1 * requirement - previousRespiratory - requirement * 0.4);

    Outputs out;
    out.balance = calc.singleText(balance);
    out.requirement = calc.singleText(requirement);
    // The two shares, 0.4 and 0.6, add up to the whole requirement.
    out.physiologicalLosses = calc.doubleText(requirement * 0.4);
    out.physiologicalDiuresis = calc.doubleText(requirement * 0.6);

    const float expectedGastric = singleOf(calc, in.expectedGastric);
    const float expectedDrains = singleOf(calc, in.expectedDrains);
    const float expectedTemperature = singleOf(calc, in.expectedTemperature);

    // A current-day input is missing: the previous day's figures stand, but no plan of an
    // earlier computation may stand beside them.
    if (const auto missing = missingCurrentDayInput(in)) {
        // Both plan outputs are set to empty text, so figures from an earlier plan are cleared
        // while this day's balance stays.
        out.volume = QString();
        out.expectedDiuresis = QString();
        return missingInputOutcome(*missing, out);
    }

    const float expectedRespiratory = respiratoryTerm(calc, in.expectedVentilation, expectedVentilationItems(),
        calc.number(in.expectedVentilationHours), calc.number(in.expectedBreathingRate), mass);

    // Within ±1500 ml the whole balance is carried over; beyond it only half is. For example, 2000
    // carries 1000 and −1600 carries −800.
    const float carried
        = (balance >= -wholeCarryLimit && balance <= wholeCarryLimit) ? balance : calc.single(balance / 2.0);
    // For example, expected 37 °C, requirement 2100, gastric 200, no drains, no respiratory term
    // and carried 150 give 420 + 2300 − 150 = 2570 ml a day.
    const float volume = calc.single((expectedTemperature - 35.0) * 0.1 * requirement
        + (double(expectedGastric) + requirement + expectedDrains) + expectedRespiratory - carried);

    const double hours = calc.number(in.hours);
    // The daily volume is scaled to the given hours; for example, 2570 / 24 × 12 = 1285.
    out.volume = calc.doubleText(double(volume) / 24 * hours);
    // Only a positive balance raises the expected diuresis.
    const double dailyDiuresis = balance > 0 ? requirement * 0.6 + carried : requirement * 0.6;
    // With balance 150 and requirement 2100, the daily diuresis is 1260 + 150 = 1410, scaled to
    // the given hours like the volume.
    out.expectedDiuresis = calc.doubleText(dailyDiuresis / 24 * hours);
    return { out, std::nullopt };
}

} // namespace

// Beside the computation above: a changed constant there changes its words here.
Tooltips tooltips(const QLocale &locale)
{
    // The limit is inserted from wholeCarryLimit, so the text follows the constant.
    const QString carry = tooltipText(locale,
        QStringLiteral("перенос баланса: весь баланс в пределах ±%1 мл, за ними половина"), { wholeCarryLimit });
    Tooltips tips;
    // The factors 0.1 and 0.4 are the ones in the balance formula; the respiratory term's own
    // explanation is appended.
    tips.balance = tooltipText(locale,
                       QStringLiteral("Гидробаланс = энтерально + в/в − диурез − зонд − дренажи − (t − 37) × %1 × "
                                      "потребность − дыхание − потребность × %2; t ниже 37 считается 37\n"),
                       { 0.1, 0.4 })
        + respiratoryTermTooltip();
    tips.requirement = QStringLiteral("Физиологическая потребность = масса × ") + requirementBandsTooltip(locale);
    tips.physiologicalLosses
        = tooltipText(locale, QStringLiteral("Физиологические потери = потребность × %1"), { 0.4 });
    tips.physiologicalDiuresis
        = tooltipText(locale, QStringLiteral("Физиологический диурез = потребность × %1"), { 0.6 });
    // The carry rule and the respiratory explanation are appended after the volume formula.
    tips.volume = tooltipText(locale,
                      QStringLiteral("Объём инфузии = ((t − 35) × %1 × потребность + зонд + потребность + дренажи + "
                                     "дыхание − перенос баланса) / 24 × часы; "),
                      { 0.1 })
        + carry + QStringLiteral("\n") + respiratoryTermTooltip();
    tips.expectedDiuresis
        = tooltipText(locale,
              QStringLiteral("Расчётный диурез = (потребность × %1, при балансе больше 0 плюс перенос "
                             "баланса) / 24 × часы\n"),
              { 0.6 })
        + carry;
    return tips;
}

const VentilationItems &previousDayVentilationItems()
{
    // The function-local static is built once, on the first call, and every caller shares it.
    static const VentilationItems items { QStringLiteral("ВЛ с увлажн. и согр. газовой смеси"),
        QStringLiteral("ВЛ без увлажн. и согр. газовой смеси"), QStringLiteral("нет ВЛ") };
    return items;
}

Outputs Outputs::emptied()
{
    // All six outputs are set to empty text, so a fault clears every field.
    return { QString(), QString(), QString(), QString(), QString(), QString() };
}

desktop::Outcome<Outputs, Field> compute(const Inputs &inputs, const QLocale &locale)
{
    // Nothing is computed until the patient and previous-day inputs are present.
    if (const auto missing = missingPreviousDayInput(inputs))
        return missingInputOutcome<Outputs>(*missing);
    const Calc calc(locale);
    return guarded(Outputs::emptied(), [&] { return computeGuarded(inputs, calc); });
}

StartingTexts startingTexts()
{
    // Both ventilation lists start on ventilationPrompt rather than on one of their items.
    return { QStringLiteral("37"), ventilationPrompt, ventilationPrompt, QStringLiteral("24") };
}

} // namespace balance_plan
