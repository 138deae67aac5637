#include "dosing/dose_calculator.h"

#include "shell/guarded_calc.h"
#include "shell/numeric_rules.h"

#include <QList>

#include <algorithm>
#include <array>

namespace DoseCalculator
{
namespace
{

const QString dailyVolumeCaption = QStringLiteral("Объем введ.р-ра(мл\\сут)");
const QString rateCaption = QStringLiteral("Скорость введения(мл\\час)");
const QString twoFieldsHint = QStringLiteral("заполните два любых поля");

QString inputField(int index)
{
    return QStringLiteral("Text%1").arg(index + 1);
}

float input(const FormTexts &in, const Calc &calc, int index)
{
    return calc.single(calc.number(in.value(inputField(index))));
}

// Computing with 1 ml or 1 kg in place of an empty field would show a plausible dose many
// times the real one, so a zero divisor stops the computation instead.
FormUpdate missingDivisor()
{
    FormUpdate update = missingChoice(QStringLiteral("Заполните все поля!"));
    update.set(QStringLiteral("Label7"), QString());
    update.set(QStringLiteral("Label9"), QString());
    return update;
}

FormUpdate rateResult(const Calc &calc, const QString &caption, double value, double dailyVolume)
{
    FormUpdate update;
    update.set(QStringLiteral("Label6"), caption);
    update.set(QStringLiteral("Label7"), calc.singleText(value));
    update.set(QStringLiteral("Label8"), dailyVolumeCaption);
    update.set(QStringLiteral("Label9"), calc.singleText(dailyVolume));
    return update;
}

// Mode 1: a mg in b ml, body mass c kg, rate d ml/h.
FormUpdate dosePerKilogram(const FormTexts &in, const Calc &calc)
{
    const float mg = input(in, calc, 0), ml = input(in, calc, 1), kg = input(in, calc, 2), rate = input(in, calc, 3);
    if (ml == 0 || kg == 0)
        return missingDivisor();
    const double dose = calc.quotient(calc.quotient(mg * 1000.0 * rate, ml) / 60, kg);
    return rateResult(calc, QStringLiteral("Дозировка(мкгр\\кг\\мин)"), dose, rate * 24.0);
}

// Mode 2: a mg in b ml, rate c ml/h.
FormUpdate dosePerMinute(const FormTexts &in, const Calc &calc)
{
    const float mg = input(in, calc, 0), ml = input(in, calc, 1), rate = input(in, calc, 2);
    if (ml == 0)
        return missingDivisor();
    const double dose = calc.quotient(mg * 1000.0 * rate, ml) / 60;
    return rateResult(calc, QStringLiteral("Дозировка(мкгр\\мин)"), dose, rate * 24.0);
}

// Mode 3: a mg in b ml, body mass c kg, required dose d mcg/kg/min. The daily volume comes
// from the unrounded rate, not from the rate as shown.
FormUpdate rateForDosePerKilogram(const FormTexts &in, const Calc &calc)
{
    const float mg = input(in, calc, 0), ml = input(in, calc, 1), kg = input(in, calc, 2), dose = input(in, calc, 3);
    if (mg == 0)
        return missingDivisor();
    const double rate = calc.quotient(ml * 60.0 * kg * dose / 1000, mg);
    return rateResult(calc, rateCaption, rate, rate * 24);
}

// Mode 4: a mg in b ml, required dose c mcg/min.
FormUpdate rateForDosePerMinute(const FormTexts &in, const Calc &calc)
{
    const float mg = input(in, calc, 0), ml = input(in, calc, 1), dose = input(in, calc, 2);
    if (mg == 0)
        return missingDivisor();
    const double rate = calc.quotient(ml * 60.0 * dose / 1000, mg);
    return rateResult(calc, rateCaption, rate, rate * 24);
}

// Modes 5 and 6 relate three quantities a, b, c: the one left at 0 is computed from the
// other two. Each solver gives one of them from all three.
using Solver = double (*)(const Calc &, float a, float b, float c);
using Solvers = std::array<Solver, 3>;

// Which inputs a mode 5 or 6 computation may write: those that read as 0.
QStringList emptyFields(const FormTexts &in)
{
    QStringList fields;
    for (int i = 0; i < 3; ++i) {
        if (ToSingle(NumberFromText(in.value(inputField(i)))) == 0)
            fields.append(inputField(i));
    }
    return fields;
}

FormUpdate solveEmptyField(const FormTexts &in, const Calc &calc, const Solvers &solvers)
{
    const std::array<float, 3> values { input(in, calc, 0), input(in, calc, 1), input(in, calc, 2) };
    if (std::count(values.begin(), values.end(), 0.0f) > 1)
        return missingChoice(QStringLiteral("Заполните два любых поля!"));
    FormUpdate update;
    for (int i = 0; i < 3; ++i) {
        if (values[i] == 0)
            update.set(inputField(i), calc.singleText(solvers[i](calc, values[0], values[1], values[2])));
    }
    return update;
}

// Mode 5: a mg, b ml, c per cent of one solution; 1 % is 10 mg/ml.
FormUpdate solutionStrength(const FormTexts &in, const Calc &calc)
{
    static const Solvers solvers {
        [](const Calc &, float, float ml, float percent) { return double(percent) * 10 * ml; },
        [](const Calc &c, float mg, float, float percent) { return c.quotient(mg / 10.0, percent); },
        [](const Calc &c, float mg, float ml, float) { return c.quotient(mg / 10.0, ml); },
    };
    return solveEmptyField(in, calc, solvers);
}

// Mode 6: a drops per ml, b ml/h, c drops per minute.
FormUpdate dropRate(const FormTexts &in, const Calc &calc)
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
    FormUpdate (*compute)(const FormTexts &, const Calc &);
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

} // namespace

std::optional<ModeLayout> layoutFor(const QString &listText)
{
    if (const DoseMode *mode = modeFor(listText))
        return mode->layout;
    return std::nullopt;
}

FormUpdate setUp(const ModeLayout &layout)
{
    FormUpdate update;
    for (int i = 0; i < 4; ++i)
        update.set(inputField(i), i == 0 ? layout.firstInput : QString());
    for (int i = 0; i < 4; ++i)
        update.set(QStringLiteral("Label%1").arg(i + 2), layout.inputCaptions.value(i));
    update.set(QStringLiteral("Label1"), layout.hint);
    for (int i = 6; i <= 9; ++i)
        update.set(QStringLiteral("Label%1").arg(i), QString());
    return update;
}

const QStringList &inputFields()
{
    static const QStringList fields { QStringLiteral("Combo1"), QStringLiteral("Text1"), QStringLiteral("Text2"),
        QStringLiteral("Text3"), QStringLiteral("Text4") };
    return fields;
}

FormUpdate compute(const FormTexts &inputs, const QLocale &locale)
{
    const DoseMode *mode = modeFor(inputs.value(QStringLiteral("Combo1")));
    if (!mode)
        return {};
    const Calc calc(locale);
    const QStringList outputs = mode->fillsEmptyInput
        ? emptyFields(inputs)
        : QStringList { QStringLiteral("Label7"), QStringLiteral("Label9") };
    return guardedComputation(outputs, [&] { return mode->compute(inputs, calc); });
}

FormUpdate startingTexts()
{
    FormUpdate update;
    update.set(QStringLiteral("Combo1"), modePrompt);
    return update;
}

} // namespace DoseCalculator
