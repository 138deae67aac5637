/*
 * Computes the three dopamine columns from their text boxes. Each public function first runs
 * missingInput over its column's fields, and the first failing field yields an outcome with
 * emptied results, the message and that field. Otherwise it builds a Calc with the caller's locale
 * and computes inside guarded, which is given the same emptied results to use on a fault. The
 * concentration column takes its formula and captions by list text from one static table, which
 * tooltips reads by position.
 */
#include "dosing/dopamine_calculator.h"

#include "shell/calc.h"
#include "shell/numeric_rules.h"
#include "shell/required_inputs.h"

#include <QList>

#include <algorithm>
#include <initializer_list>

namespace dopamine_calculator
{
namespace
{

// Parses with the locale held by calc, then narrows through calc.single, so every formula works on
// float inputs.
float input(const Calc &calc, const QString &text)
{
    return calc.single(calc.number(text));
}

const QString fillEveryField = QStringLiteral("Заполните все поля!");

// A column computes only from fields that all read as a number other than 0: an empty one
// would otherwise keep the last result beside new inputs, a 0 make a rate or dose up. The
// column's results are emptied with the message.
template <class Outputs, class Inputs>
std::optional<desktop::Outcome<Outputs, QString Inputs::*>> missingInput(
    const Inputs &in, std::initializer_list<QString Inputs::*> fields, Outputs emptied)
{
    // Fields are checked in the order the caller lists them, so the first failing one is named: in
    // the rate column, an empty dose and an empty mass name the dose.
    for (QString Inputs::*field : fields) {
        if (isMissingNumber(in.*field))
            return desktop::Outcome<Outputs, QString Inputs::*> { emptied, missingChoiceMessage(fillEveryField),
                field };
    }
    return std::nullopt;
}

// One entry of the concentration list: its text, the captions it gives the boxes and result, and
// the formula applied to the two inputs in caption order.
struct ConcentrationMode {
    QString text;
    ConcentrationCaptions captions;
    double (*result)(const Calc &, float x, float y);
};

const QList<ConcentrationMode> &concentrationModes()
{
    const QString mg = QStringLiteral("милиграммы");
    const QString ml = QStringLiteral("милилитры");
    const QString percent = QStringLiteral("проценты");
    // Captureless lambdas, so they convert to the function pointer in ConcentrationMode. One
    // perTenfold serves both inverse modes: 5 ml at 4 % gives 4 × 5 × 10 = 200 mg, and 200 mg over
    // 4 × 10 gives 5 ml, over 5 × 10 gives 4 %.
    const auto milligrams = [](const Calc &, float volume, float strength) { return double(strength) * volume * 10; };
    const auto perTenfold
        = [](const Calc &calc, float amount, float divisor) { return calc.quotient(amount, divisor * 10.0); };
    // Built on the first call only; tooltips names the modes by index 0 to 2, so this order must
    // match its three formulas.
    static const QList<ConcentrationMode> table {
        { QStringLiteral("Расчет к-ва мг."), { ml, percent, mg }, milligrams },
        { QStringLiteral("Расчет к-ва мл."), { mg, percent, ml }, perTenfold },
        { QStringLiteral("Расчет концентрации (%)"), { mg, ml, QStringLiteral("концентрация (%)") }, perTenfold },
    };
    return table;
}

const ConcentrationMode *concentrationModeFor(const QString &listText)
{
    const auto &modes = concentrationModes();
    const auto found = std::find_if(
        modes.begin(), modes.end(), [&](const ConcentrationMode &mode) { return TextEquals(listText, mode.text); });
    // A pointer into the static table, valid for the rest of the program; nullptr when no text
    // matches.
    return found == modes.end() ? nullptr : &*found;
}

} // namespace

// Beside the computations below: a changed constant there changes its words here.
Tooltips tooltips()
{
    const auto &modes = concentrationModes();
    Tooltips tips;
    tips.rate = QStringLiteral("Скорость, мл/ч = масса × доза × 60 × мл / (мг × 1000)");
    tips.dropsPerMinute = QStringLiteral("Капли в минуту = скорость, мл/ч / 3 (20 капель в 1 мл)");
    tips.dailyVolume = QStringLiteral("Объём за сутки, мл = скорость, мл/ч × 24");
    tips.dose = QStringLiteral("Доза, мкг/кг/мин = мг × скорость × 1000 / (масса × 60 × мл)");
    tips.concentration = QStringLiteral("«%1»: мг = мл × % × 10\n«%2»: мл = мг / (% × 10)\n«%3»: % = мг / (мл × 10)")
                             .arg(modes.at(0).text, modes.at(1).text, modes.at(2).text);
    return tips;
}

desktop::Outcome<RateOutputs, RateField> infusionRate(const RateInputs &in, const QLocale &locale)
{
    // Empty strings rather than nothing, so a failed check or a fault clears all three results.
    const RateOutputs emptied { QString(), QString(), QString() };
    if (auto missing = missingInput(
            in, { &RateInputs::dose, &RateInputs::milligrams, &RateInputs::millilitres, &RateInputs::mass }, emptied))
        return *missing;
    const Calc calc(locale);
    return guarded(emptied, [&]() -> desktop::Outcome<RateOutputs, RateField> {
        const float dose = input(calc, in.dose), mg = input(calc, in.milligrams), ml = input(calc, in.millilitres),
                    kg = input(calc, in.mass);
        // Example: 5 mcg/kg/min, 200 mg in 50 ml and 70 kg give 70 × 5 × 60 × 50 / (200 × 1000) =
        // 5.25 ml/h, then 1.75 drops a minute and 126 ml a day, both from the rate already
        // narrowed to float.
        const float rate = calc.single(calc.quotient(kg * double(dose) * 60 * ml, mg * 1000.0));
        // At 20 drops per ml.
        return { { calc.singleText(rate), calc.singleText(rate / 3.0), calc.singleText(rate * 24.0) }, std::nullopt };
    });
}

desktop::Outcome<DoseOutputs, DoseField> receivedDose(const DoseInputs &in, const QLocale &locale)
{
    const DoseOutputs emptied { QString() };
    if (auto missing = missingInput(
            in, { &DoseInputs::rate, &DoseInputs::milligrams, &DoseInputs::millilitres, &DoseInputs::mass }, emptied))
        return *missing;
    const Calc calc(locale);
    return guarded(emptied, [&]() -> desktop::Outcome<DoseOutputs, DoseField> {
        const float rate = input(calc, in.rate), mg = input(calc, in.milligrams), ml = input(calc, in.millilitres),
                    kg = input(calc, in.mass);
        // The tenths cancel, so this is mg × rate × 1000 / (kg × 60 × ml): 200 mg in 50 ml at 5.25
        // ml/h for 70 kg gives 5 mcg/kg/min.
        const double dose = calc.quotient(mg / 10.0 * (rate / 10.0) * 1000, kg / 10.0 * 60 * (ml / 10.0));
        return { { calc.singleText(dose) }, std::nullopt };
    });
}

desktop::Outcome<ConcentrationOutputs, ConcentrationField> concentration(
    const ConcentrationInputs &in, const QLocale &locale)
{
    const ConcentrationMode *mode = concentrationModeFor(in.mode);
    // An unknown mode returns a default outcome before any field is checked.
    if (!mode)
        return {};
    const ConcentrationOutputs emptied { QString() };
    // Only the two number boxes are checked; the mode text is not a number.
    if (auto missing = missingInput(in, { &ConcentrationInputs::first, &ConcentrationInputs::second }, emptied))
        return *missing;
    const Calc calc(locale);
    return guarded(emptied, [&]() -> desktop::Outcome<ConcentrationOutputs, ConcentrationField> {
        return { { calc.singleText(mode->result(calc, input(calc, in.first), input(calc, in.second))) }, std::nullopt };
    });
}

std::optional<ConcentrationCaptions> concentrationCaptions(const QString &listText)
{
    if (const ConcentrationMode *mode = concentrationModeFor(listText))
        return mode->captions;
    return std::nullopt;
}

} // namespace dopamine_calculator
