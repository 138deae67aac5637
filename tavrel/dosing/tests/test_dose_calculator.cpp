/*
 * Tests dose_calculator::compute for every mode in a Russian locale, comparing the written outputs
 * line by line through doseTexts along with the message line. missingInputs removes each field a
 * rate or dose mode shows and expects both results emptied and that field named. The set-up tests
 * check what setUp writes for a layout, and that layoutFor accepts only an exact mode text.
 */
#include "dosing/dose_calculator.h"
#include "test_support.h"

#include <QTest>

#include <utility>

namespace
{

// The mode texts as the list holds them; layoutFor and compute accept only these exact strings.
const QString perKgPerMin = QStringLiteral("мкгр\\кг\\мин");
const QString perMin = QStringLiteral("мкгр\\мин");
const QString rateFromPerKg = QStringLiteral("мл\\час из мкгр\\кг\\мин");
const QString rateFromPerMin = QStringLiteral("мл\\час из мкгр\\мин");
const QString solution = QStringLiteral("мг,мл,%");
const QString drops = QStringLiteral("капли\\мин");

using dose_calculator::Field;
using dose_calculator::Inputs;
using dose_calculator::Outputs;

// Lists every output field, so an expectation holds lines only for the fields an outcome sets, and
// "name=" for one it sets to an empty text.
QStringList doseTexts(const Outputs &out)
{
    return test_support::Written {}("first", out.first)("second", out.second)("third", out.third)("fourth", out.fourth)(
        "firstCaption", out.firstCaption)("secondCaption", out.secondCaption)("thirdCaption", out.thirdCaption)(
        "fourthCaption", out.fourthCaption)("hint", out.hint)("resultCaption", out.resultCaption)("result", out.result)(
        "dailyVolumeCaption", out.dailyVolumeCaption)("dailyVolume", out.dailyVolume)
        .lines;
}

// All four rate and dose modes share the same daily-volume caption; only the result caption and
// the two values differ.
QStringList doseResult(const QString &caption, const QString &value, const QString &daily)
{
    return { QStringLiteral("resultCaption=") + caption, QStringLiteral("result=") + value,
        QStringLiteral("dailyVolumeCaption=Объем введ.р-ра(мл\\сут)"), QStringLiteral("dailyVolume=") + daily };
}

const QString fillAllFields = test_support::missingChoiceLine(QStringLiteral("Заполните все поля!"));
const QString fillTwoFields = test_support::missingChoiceLine(QStringLiteral("Заполните два любых поля!"));
const QString cannotCompute = test_support::computationFaultLine();

// Only the two values are emptied on failure; their captions are left as they were.
const QStringList resultsEmptied { QStringLiteral("result="), QStringLiteral("dailyVolume=") };

} // namespace

Q_DECLARE_METATYPE(Inputs)
Q_DECLARE_METATYPE(Field)

class TestDoseCalculator : public QObject
{
    Q_OBJECT

private slots:
    void compute_data();
    void compute();
    void missingInputs_data();
    void missingInputs();
    void setUpClearsAndCaptions();
    void setUpOnlyForAnExactModeText();
};

void TestDoseCalculator::compute_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("message");

    const QString perKgCaption = QStringLiteral("Дозировка(мкгр\\кг\\мин)");
    const QString perMinCaption = QStringLiteral("Дозировка(мкгр\\мин)");
    const QString rateCaption = QStringLiteral("Скорость введения(мл\\час)");

    // 200 mg in 50 ml is 4 mg/ml. At 12 ml/h that is 48 mg/h, or 800 mcg/min, and 800 / 80 kg
    // gives 10; the daily volume is 12 × 24 = 288.
    QTest::newRow("dose per kg: 200 mg in 50 ml, 80 kg, 12 ml/h")
        << perKgPerMin << QStringList { "200", "50", "80", "12" } << doseResult(perKgCaption, "10", "288") << QString();
    // This mode uses three fields, the third being the rate; 800 mcg/min is the per-kg case
    // without the mass.
    QTest::newRow("dose per minute: 200 mg in 50 ml at 12 ml/h")
        << perMin << QStringList { "200", "50", "12", "" } << doseResult(perMinCaption, "800", "288") << QString();
    // 5 mcg/kg/min × 80 kg is 400 mcg/min, or 24 mg/h; at 4 mg/ml that needs 6 ml/h, and 144 ml a
    // day.
    QTest::newRow("rate for 5 mcg/kg/min: 200 mg in 50 ml, 80 kg")
        << rateFromPerKg << QStringList { "200", "50", "80", "5" } << doseResult(rateCaption, "6", "144") << QString();
    QTest::newRow("rate for 400 mcg/min: 200 mg in 50 ml")
        << rateFromPerMin << QStringList { "200", "50", "400", "" } << doseResult(rateCaption, "6", "144") << QString();
    // 7 mg in 50 ml is 0,14 mg/ml, and 1 mcg/min is 0,06 mg/h; 0,06 / 0,14 gives 0,4285714 ml/h,
    // and × 24 gives 10,28571.
    QTest::newRow("rate with a fraction uses the locale's separator")
        << rateFromPerMin << QStringList { "7", "50", "1", "" } << doseResult(rateCaption, "0,4285714", "10,28571")
        << QString();
    // Blanks inside the number, a trailing unit and a decimal comma are all read, giving the same
    // 10 as the first row.
    QTest::newRow("fields read by the number rules: blanks, a unit, a decimal comma")
        << perKgPerMin << QStringList { " 2 00", "50мл", "80,0", "12" } << doseResult(perKgCaption, "10", "288")
        << QString();

    // A zero divisor asks for the missing field instead of computing with 1.
    QTest::newRow("dose per kg without millilitres")
        << perKgPerMin << QStringList { "200", "", "80", "12" } << resultsEmptied << fillAllFields;
    // A zero, an unreadable text and a value that underflows to zero all count as missing, just
    // like an empty field.
    QTest::newRow("dose per kg with 0 kg")
        << perKgPerMin << QStringList { "200", "50", "0", "12" } << resultsEmptied << fillAllFields;
    QTest::newRow("dose per kg with an unreadable mass")
        << perKgPerMin << QStringList { "200", "50", "abc", "12" } << resultsEmptied << fillAllFields;
    // 1e-50 underflows to zero in single precision, so the mass is treated as missing.
    QTest::newRow("dose per kg with a mass that is 0 in single precision")
        << perKgPerMin << QStringList { "200", "50", "1e-50", "12" } << resultsEmptied << fillAllFields;
    QTest::newRow("dose per minute without millilitres")
        << perMin << QStringList { "200", "0", "12", "" } << resultsEmptied << fillAllFields;
    QTest::newRow("rate per kg without milligrams")
        << rateFromPerKg << QStringList { "", "50", "80", "5" } << resultsEmptied << fillAllFields;
    QTest::newRow("rate per minute without milligrams")
        << rateFromPerMin << QStringList { "0", "50", "400", "" } << resultsEmptied << fillAllFields;
    // The fourth field is not used in this mode, so even 1e999 changes nothing.
    QTest::newRow("dose per minute ignores a field it does not use, even one beyond range")
        << perMin << QStringList { "200", "50", "12", "1e999" } << doseResult(perMinCaption, "800", "288") << QString();

    // The solution mode computes whichever of its three fields is left empty from the other two:
    // 500 mg in 50 ml is 10 mg/ml, or 1 %.
    QTest::newRow("solution: per cent of 500 mg in 50 ml")
        << solution << QStringList { "500", "50", "", "" } << QStringList { "third=1" } << QString();
    QTest::newRow("solution: milligrams in 50 ml at 4 %")
        << solution << QStringList { "", "50", "4", "" } << QStringList { "first=2000" } << QString();
    // A 0 in the millilitres field counts as empty, so that field is the one computed: 200 mg at 4
    // % need 5 ml.
    QTest::newRow("solution: millilitres for 200 mg at 4 %")
        << solution << QStringList { "200", "0", "4", "" } << QStringList { "second=5" } << QString();
    // 1 mg in 3 ml is 0,0333… %, and the last digit, 4, comes from single precision.
    QTest::newRow("solution: per cent with a fraction")
        << solution << QStringList { "1", "3", "", "" } << QStringList { "third=0,03333334" } << QString();
    // With no field empty there is nothing to compute: no output and no message.
    QTest::newRow("solution: all three filled changes nothing")
        << solution << QStringList { "500", "50", "1", "" } << QStringList {} << QString();
    // With fewer than two fields filled the mode asks for any two.
    QTest::newRow("solution: milligrams alone")
        << solution << QStringList { "500", "", "", "" } << QStringList {} << fillTwoFields;
    QTest::newRow("solution: per cent alone")
        << solution << QStringList { "", "", "4", "" } << QStringList {} << fillTwoFields;
    QTest::newRow("solution: nothing filled")
        << solution << QStringList { "", "", "", "" } << QStringList {} << fillTwoFields;

    // 20 drops/ml at 60 ml/h is 1200 drops an hour, or 20 a minute.
    QTest::newRow("drops: per minute at 20 drops/ml and 60 ml/h")
        << drops << QStringList { "20", "60", "", "" } << QStringList { "third=20" } << QString();
    // 40 drops/min is 2400 an hour, and over 120 ml that is 20 drops per ml; with 20 drops/ml, the
    // same 40 drops/min gives 120 ml/h.
    QTest::newRow("drops: per ml from 120 ml/h and 40 drops/min")
        << drops << QStringList { "", "120", "40", "" } << QStringList { "first=20" } << QString();
    QTest::newRow("drops: ml per hour from 20 drops/ml and 40 drops/min")
        << drops << QStringList { "20", "", "40", "" } << QStringList { "second=120" } << QString();
    QTest::newRow("drops: all three filled changes nothing")
        << drops << QStringList { "20", "60", "20", "" } << QStringList {} << QString();
    // The 20 that setUp puts in the first field is not enough on its own, because a second field
    // is still needed.
    QTest::newRow("drops: the starting 20 drops/ml alone")
        << drops << QStringList { "20", "", "", "" } << QStringList {} << fillTwoFields;

    // The prompt, an empty text, a trailing blank or another case all select no mode, so nothing
    // is written and no message appears.
    QTest::newRow("no mode chosen yet") << dose_calculator::modePrompt << QStringList { "200", "50", "80", "12" }
                                        << QStringList {} << QString();
    QTest::newRow("empty list text") << QString() << QStringList { "200", "50", "80", "12" } << QStringList {}
                                     << QString();
    QTest::newRow("a mode text with a trailing blank")
        << perKgPerMin + u' ' << QStringList { "200", "50", "80", "12" } << QStringList {} << QString();
    QTest::newRow("a mode text in other case")
        << QStringLiteral("МКГР\\МИН") << QStringList { "200", "50", "12", "" } << QStringList {} << QString();

    // Values beyond single precision cannot be shown.
    QTest::newRow("dose beyond single range")
        << perKgPerMin << QStringList { "3e38", "1e-30", "1", "1" } << resultsEmptied << cannotCompute;
    // An input already past single range fails, as does a result that overflows.
    QTest::newRow("input beyond single range")
        << perMin << QStringList { "1e39", "50", "12", "" } << resultsEmptied << cannotCompute;
    // 1e999 does not fit in double either; it still gives the fault line, not a missing-field one.
    QTest::newRow("input beyond double range")
        << rateFromPerKg << QStringList { "200", "1e999", "80", "5" } << resultsEmptied << cannotCompute;
    // In the solution mode a failure empties only the field being computed, not the others.
    QTest::newRow("solution: milligrams beyond single range empties only that field")
        << solution << QStringList { "", "3e38", "3e38", "" } << QStringList { "first=" } << cannotCompute;
}

void TestDoseCalculator::compute()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, written);
    QFETCH(QString, message);

    // Rows with fewer than four inputs leave the remaining fields empty through
    // QStringList::value.
    const dose_calculator::Inputs in { .mode = mode,
        .first = inputs.value(0),
        .second = inputs.value(1),
        .third = inputs.value(2),
        .fourth = inputs.value(3) };
    const auto outcome = dose_calculator::compute(in, test_support::russian());
    QCOMPARE(doseTexts(outcome.outputs), written);
    QCOMPARE(test_support::messageLine(outcome.message), message);
    // Every box these modes show is a warning.
    if (outcome.message)
        QCOMPARE(outcome.message->icon, desktop::Message::Icon::Warning);
}

// Modes 1 to 4: each field the mode shows missing alone empties both results, asks for every
// field and names the field; the fourth field of a mode that hides it is not asked for.
void TestDoseCalculator::missingInputs_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Field>("focus");

    const QString fillAll = QStringLiteral("Заполните все поля!");
    const struct {
        const char *name;
        Inputs filled;
    } modes[] = {
        { "dose per kg", { perKgPerMin, "200", "50", "80", "12" } },
        { "dose per minute", { perMin, "200", "50", "12", "" } },
        { "rate per kg", { rateFromPerKg, "200", "50", "80", "5" } },
        { "rate per minute", { rateFromPerMin, "200", "50", "400", "" } },
    };
    // Each field filled in a mode's entry gets rows for every way of being missing.
    for (const auto &[name, filled] : modes) {
        for (const auto &[field, fieldName] :
            { std::pair { &Inputs::first, "first" }, std::pair { &Inputs::second, "second" },
                std::pair { &Inputs::third, "third" }, std::pair { &Inputs::fourth, "fourth" } }) {
            // A mode that hides the fourth field has it empty here, so it is never removed and
            // never asked for.
            if (!(filled.*field).isEmpty())
                test_support::addMissingNumberRows(
                    qPrintable(QStringLiteral("%1, %2").arg(name, fieldName)), filled, field, fillAll);
        }
    }
    // Held in single precision, 1e-50 is 0.
    QTest::newRow("dose per kg with a mass that is 0 in single precision")
        << Inputs { perKgPerMin, "200", "50", "1e-50", "12" } << fillAll << Field(&Inputs::third);
    // Both the second and third fields are empty; the focus goes to the first of them in field
    // order, the second.
    QTest::newRow("the first missing field is named")
        << Inputs { perKgPerMin, "200", "", "", "12" } << fillAll << Field(&Inputs::second);
}

void TestDoseCalculator::missingInputs()
{
    QFETCH(Inputs, inputs);
    QFETCH(QString, message);
    QFETCH(Field, focus);
    const auto outcome = dose_calculator::compute(inputs, test_support::russian());
    QCOMPARE(doseTexts(outcome.outputs), resultsEmptied);
    QCOMPARE(test_support::messageLine(outcome.message), test_support::missingChoiceLine(message));
    QVERIFY(outcome.focus == focus);
}

void TestDoseCalculator::setUpClearsAndCaptions()
{
    // The drops mode hides the fourth box, puts 20 in the first, and clears every other value,
    // caption and result.
    const auto drips = dose_calculator::layoutFor(drops);
    QVERIFY(drips);
    QVERIFY(!drips->fourthInputShown);
    const QStringList expected { "first=20", "second=", "third=", "fourth=", "firstCaption=Сколько капель в 1мл?",
        "secondCaption=мл\\час", "thirdCaption=кап\\мин", "fourthCaption=", "hint=заполните два любых поля",
        "resultCaption=", "result=", "dailyVolumeCaption=", "dailyVolume=" };
    QCOMPARE(doseTexts(dose_calculator::setUp(*drips)), expected);

    const auto perKg = dose_calculator::layoutFor(perKgPerMin);
    QVERIFY(perKg);
    QVERIFY(perKg->fourthInputShown);
    const Outputs out = dose_calculator::setUp(*perKg);
    // The sentinel separates a field left unset from one set to an empty text: setUp sets both the
    // first box and the hint to empty.
    const QString none = QStringLiteral("<none>");
    QCOMPARE(out.first.value_or(none), QString());
    QCOMPARE(out.hint.value_or(none), QString());
    QCOMPARE(out.fourthCaption.value_or(none), QStringLiteral("скорость введения(мл\\час)"));
}

void TestDoseCalculator::setUpOnlyForAnExactModeText()
{
    // Only exact mode texts give a layout; the prompt, a trailing blank and an empty text give
    // none.
    QVERIFY(!dose_calculator::layoutFor(dose_calculator::modePrompt));
    QVERIFY(!dose_calculator::layoutFor(drops + u' '));
    QVERIFY(!dose_calculator::layoutFor(QString()));
    const auto mode4 = dose_calculator::layoutFor(rateFromPerMin);
    QVERIFY(mode4);
    // value(2) is the caption of the third box, which in this mode holds the dose in mcg/min.
    QCOMPARE(mode4->inputCaptions.value(2), QStringLiteral("требуемая доза(мкгр\\мин)"));
}

QTEST_GUILESS_MAIN(TestDoseCalculator)
#include "test_dose_calculator.moc"
