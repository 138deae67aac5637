#include "dosing/dose_calculator.h"

#include "shell/calc.h"
#include "shell/numeric_rules.h"
#include "shell/required_inputs.h"

#include <QList>

#include <cstddef>

#include <algorithm>
#include <array>

namespace dose_calculator
{
namespace
{

const QString dailyVolumeCaption = QStringLiteral("Объем введ.р-ра(мл\\сут)");
const QString rateCaption = QStringLiteral("Скорость введения(мл\\час)");
const QString twoFieldsHint = QStringLiteral("заполните два любых поля");

using Input = QString Inputs::*;
using Output = std::optional<QString> Outputs::*;

constexpr std::array<Input, 3> solvedInputs { &Inputs::first, &Inputs::second, &Inputs::third };
constexpr std::array<Output, 3> solvedOutputs { &Outputs::first, &Outputs::second, &Outputs::third };

float input(const Inputs &in, const Calc &calc, Input field)
{
    return calc.single(calc.number(in.*field));
}

// The window holds its inputs in single precision: a field is empty, as far as it is
// concerned, when its number is 0 there (a typed 1e-50 included).
bool readsAsZero(const QString &text)
{
    return ToSingle(NumberFromText(text)) == 0;
}

// Modes 1 to 4 need every input they show: computing with 1 ml or 1 kg in place of an empty
// field would show a plausible dose many times the real one, and an empty rate or dose a
// made-up 0. The results of an earlier computation are emptied with the message.
std::optional<desktop::Outcome<Outputs, Field>> missingInput(const Inputs &in, bool fourthInputShown)
{
    const QString message = QStringLiteral("Заполните все поля!");
    const auto missing = firstMissing<Field>({
        { &Inputs::first, readsAsZero(in.first), message },
        { &Inputs::second, readsAsZero(in.second), message },
        { &Inputs::third, readsAsZero(in.third), message },
        { &Inputs::fourth, fourthInputShown && readsAsZero(in.fourth), message },
    });
    if (!missing)
        return std::nullopt;
    Outputs emptied;
    emptied.result = QString();
    emptied.dailyVolume = QString();
    return missingInputOutcome(*missing, emptied);
}

desktop::Outcome<Outputs> rateResult(const Calc &calc, const QString &caption, double value, double dailyVolume)
{
    Outputs out;
    out.resultCaption = caption;
    out.result = calc.singleText(value);
    out.dailyVolumeCaption = dailyVolumeCaption;
    out.dailyVolume = calc.singleText(dailyVolume);
    return { out, std::nullopt };
}

// Mode 1: a mg in b ml, body mass c kg, rate d ml/h.
desktop::Outcome<Outputs> dosePerKilogram(const Inputs &in, const Calc &calc)
{
    const float mg = input(in, calc, &Inputs::first), ml = input(in, calc, &Inputs::second),
                kg = input(in, calc, &Inputs::third), rate = input(in, calc, &Inputs::fourth);
    const double dose = calc.quotient(calc.quotient(mg * 1000.0 * rate, ml) / 60, kg);
    return rateResult(calc, QStringLiteral("Дозировка(мкгр\\кг\\мин)"), dose, rate * 24.0);
}

// Mode 2: a mg in b ml, rate c ml/h.
desktop::Outcome<Outputs> dosePerMinute(const Inputs &in, const Calc &calc)
{
    const float mg = input(in, calc, &Inputs::first), ml = input(in, calc, &Inputs::second),
                rate = input(in, calc, &Inputs::third);
    const double dose = calc.quotient(mg * 1000.0 * rate, ml) / 60;
    return rateResult(calc, QStringLiteral("Дозировка(мкгр\\мин)"), dose, rate * 24.0);
}

// Mode 3: a mg in b ml, body mass c kg, required dose d mcg/kg/min. The daily volume comes
// from the unrounded rate, not from the rate as shown.
desktop::Outcome<Outputs> rateForDosePerKilogram(const Inputs &in, const Calc &calc)
{
    const float mg = input(in, calc, &Inputs::first), ml = input(in, calc, &Inputs::second),
                kg = input(in, calc, &Inputs::third), dose = input(in, calc, &Inputs::fourth);
    const double rate = calc.quotient(ml * 60.0 * kg * dose / 1000, mg);
    return rateResult(calc, rateCaption, rate, rate * 24);
}

// Mode 4: a mg in b ml, required dose c mcg/min.
desktop::Outcome<Outputs> rateForDosePerMinute(const Inputs &in, const Calc &calc)
{
    const float mg = input(in, calc, &Inputs::first), ml = input(in, calc, &Inputs::second),
                dose = input(in, calc, &Inputs::third);
    const double rate = calc.quotient(ml * 60.0 * dose / 1000, mg);
    return rateResult(calc, rateCaption, rate, rate * 24);
}

// Modes 5 and 6 relate three quantities a, b, c: the one left at 0 is computed from the
// other two. Each solver gives one of them from all three.
using Solver = double (*)(const Calc &, float a, float b, float c);
using Solvers = std::array<Solver, 3>;

// What a fault in mode 5 or 6 empties: the inputs that read as 0, which it would have written.
Outputs emptiedInputs(const Inputs &in)
{
    Outputs out;
    for (std::size_t i = 0; i < solvedInputs.size(); ++i) {
        if (readsAsZero(in.*solvedInputs[i]))
            out.*solvedOutputs[i] = QString();
    }
    return out;
}

desktop::Outcome<Outputs> solveEmptyField(const Inputs &in, const Calc &calc, const Solvers &solvers)
{
    std::array<float, 3> values {};
    for (std::size_t i = 0; i < solvedInputs.size(); ++i)
        values[i] = input(in, calc, solvedInputs[i]);
    if (std::count(values.begin(), values.end(), 0.0f) > 1)
        return missingChoiceOutcome<Outputs>(QStringLiteral("Заполните два любых поля!"));
    Outputs out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] == 0)
            out.*solvedOutputs[i] = calc.singleText(solvers[i](calc, values[0], values[1], values[2]));
    }
    return { out, std::nullopt };
}

// Mode 5: a mg, b ml, c per cent of one solution; 1 % is 10 mg/ml.
desktop::Outcome<Outputs> solutionStrength(const Inputs &in, const Calc &calc)
{
    static const Solvers solvers {
        [](const Calc &, float, float ml, float percent) { return double(percent) * 10 * ml; },
        [](const Calc &c, float mg, float, float percent) { return c.quotient(mg / 10.0, percent); },
        [](const Calc &c, float mg, float ml, float) { return c.quotient(mg / 10.0, ml); },
    };
    return solveEmptyField(in, calc, solvers);
}

// Mode 6: a drops per ml, b ml/h, c drops per minute.
desktop::Outcome<Outputs> dropRate(const Inputs &in, const Calc &calc)
{
    static const Solvers solvers {
        [](const Calc &c, float, float mlPerHour, float drops) { return c.quotient(drops * 60.0, mlPerHour); },
        [](const Calc &c, float dropsPerMl, float, float drops) { return c.quotient(drops * 60.0, dropsPerMl); },
        [](const Calc &, float dropsPerMl, float mlPerHour, float) { return double(mlPerHour) * dropsPerMl / 60; },
    };
    return solveEmptyField(in, calc, solvers);
}

struct DoseMode {
    QString text;
    ModeLayout layout;
    desktop::Outcome<Outputs> (*compute)(const Inputs &, const Calc &);
    // Modes 1 to 4 show their results in labels; modes 5 and 6 fill in the empty input.
    bool fillsEmptyInput;
};

const QList<DoseMode> &modes()
{
    const QString mg = QStringLiteral("кол-во мг.препарата");
    const QString ml = QStringLiteral("кол-во мл. раствора");
    static const QList<DoseMode> table {
        { QStringLiteral("мкгр\\кг\\мин"),
            { { mg, ml, QStringLiteral("масса тела (кг)"), QStringLiteral("скорость введения(мл\\час)") }, true, {},
                {} },
            dosePerKilogram, false },
        { QStringLiteral("мкгр\\мин"), { { mg, ml, QStringLiteral("скорость введения(мл\\час)"), {} }, false, {}, {} },
            dosePerMinute, false },
        { QStringLiteral("мл\\час из мкгр\\кг\\мин"),
            { { mg, ml, QStringLiteral("масса тела"), QStringLiteral("требуемая доза(мкгр\\кг\\мин)") }, true, {}, {} },
            rateForDosePerKilogram, false },
        { QStringLiteral("мл\\час из мкгр\\мин"),
            { { mg, ml, QStringLiteral("требуемая доза(мкгр\\мин)"), {} }, false, {}, {} }, rateForDosePerMinute,
            false },
        { QStringLiteral("мг,мл,%"),
            { { QStringLiteral("милиграммы"), QStringLiteral("милилитры"), QStringLiteral("проценты"), {} }, false,
                twoFieldsHint, {} },
            solutionStrength, true },
        { QStringLiteral("капли\\мин"),
            { { QStringLiteral("Сколько капель в 1мл?"), QStringLiteral("мл\\час"), QStringLiteral("кап\\мин"), {} },
                false, twoFieldsHint, QStringLiteral("20") },
            dropRate, true },
    };
    return table;
}

const DoseMode *modeFor(const QString &listText)
{
    for (const DoseMode &mode : modes()) {
        if (TextEquals(listText, mode.text))
            return &mode;
    }
    return nullptr;
}

// Beside the modes above and named by their list texts: a changed formula there changes
// its words here.
QString modeWords(int mode, const char16_t *formula)
{
    return QStringLiteral("«") + modes().at(mode).text + QStringLiteral("»: ") + QString::fromUtf16(formula);
}

} // namespace

Tooltips tooltips()
{
    const QString solved = QStringLiteral("Пустое из трёх полей вычисляется из двух других\n");
    Tooltips tips;
    tips.first = solved + modeWords(4, u"мг = % × 10 × мл") + QStringLiteral("\n")
        + modeWords(5, u"капель в 1 мл = кап/мин × 60 / (мл/ч)");
    tips.second = solved + modeWords(4, u"мл = мг / 10 / %") + QStringLiteral("\n")
        + modeWords(5, u"мл/ч = кап/мин × 60 / капель в 1 мл");
    tips.third = solved + modeWords(4, u"% = мг / 10 / мл") + QStringLiteral("\n")
        + modeWords(5, u"кап/мин = мл/ч × капель в 1 мл / 60");
    tips.result = modeWords(0, u"мг × 1000 × скорость / мл / 60 / масса") + QStringLiteral("\n")
        + modeWords(1, u"мг × 1000 × скорость / мл / 60") + QStringLiteral("\n")
        + modeWords(2, u"мл × 60 × масса × доза / 1000 / мг") + QStringLiteral("\n")
        + modeWords(3, u"мл × 60 × доза / 1000 / мг");
    tips.dailyVolume
        = QStringLiteral("Объём введённого раствора, мл/сут = скорость, мл/ч (заданная или вычисленная) × 24");
    return tips;
}

std::optional<ModeLayout> layoutFor(const QString &listText)
{
    if (const DoseMode *mode = modeFor(listText))
        return mode->layout;
    return std::nullopt;
}

Outputs setUp(const ModeLayout &layout)
{
    Outputs out;
    out.first = layout.firstInput;
    out.second = out.third = out.fourth = QString();
    out.firstCaption = layout.inputCaptions.value(0);
    out.secondCaption = layout.inputCaptions.value(1);
    out.thirdCaption = layout.inputCaptions.value(2);
    out.fourthCaption = layout.inputCaptions.value(3);
    out.hint = layout.hint;
    out.resultCaption = out.result = out.dailyVolumeCaption = out.dailyVolume = QString();
    return out;
}

desktop::Outcome<Outputs, Field> compute(const Inputs &inputs, const QLocale &locale)
{
    const DoseMode *mode = modeFor(inputs.mode);
    if (!mode)
        return {};
    const Calc calc(locale);
    Outputs onFault;
    if (mode->fillsEmptyInput) {
        onFault = emptiedInputs(inputs);
    } else {
        if (auto missing = missingInput(inputs, mode->layout.fourthInputShown))
            return *missing;
        onFault.result = QString();
        onFault.dailyVolume = QString();
    }
    return guarded(onFault, [&]() -> desktop::Outcome<Outputs, Field> {
        const desktop::Outcome<Outputs> outcome = mode->compute(inputs, calc);
        return { outcome.outputs, outcome.message };
    });
}

} // namespace dose_calculator
