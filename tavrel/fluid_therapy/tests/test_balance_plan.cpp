/*
 * Data-driven Qt tests of balance_plan::compute with the Russian locale. The compute rows vary one
 * worked example and compare the previous day's balance, requirement, losses and diuresis, the
 * plan's volume and expected diuresis, and the message. The missingInputs rows leave one input
 * missing and check the message, the focus and what is written. The expected figures show how the
 * plan is made: the current day's daily needs minus the previous balance, which is halved when it
 * is beyond 1500 ml either way. A positive balance is also added to the expected diuresis, and
 * both figures are scaled to the hours.
 */
#include "fluid_therapy/balance_plan.h"
#include "test_support.h"

#include <QTest>

using namespace test_support;
using balance_plan::Field;
using balance_plan::Inputs;
using balance_plan::Outputs;

Q_DECLARE_METATYPE(Inputs)
Q_DECLARE_METATYPE(Field)

class TestBalancePlan : public QObject
{
    Q_OBJECT

private slots:
    void compute_data();
    void compute();
    void missingInputs_data();
    void missingInputs();
};

namespace
{

// The worked example: previous balance 150 ml, spontaneous breathing on both days.
Inputs example(Changes<Inputs> changes = {})
{
    // The example's current-day daily sum is 2100 requirement + 200 gastric + 100 drains + 630
    // fever ((38 − 35) × 0.1 × 2100) = 3030 ml. Breathing rates 20 and 18 add no respiratory loss.
    return with(Inputs { .age = "40",
                    .mass = "70",
                    .intravenous = "2500",
                    .enteral = "500",
                    .diuresis = "1500",
                    .gastric = "200",
                    .drains = "100",
                    .temperature = "38",
                    .ventilation = "нет ВЛ",
                    .breathingRate = "20",
                    .expectedGastric = "200",
                    .expectedDrains = "100",
                    .expectedTemperature = "38",
                    .expectedVentilation = "нет ВЛ",
                    .expectedBreathingRate = "18",
                    .hours = "24" },
        changes);
}

QStringList written(const Outputs &out)
{
    return Written()("balance", out.balance)("requirement", out.requirement)(
        "physiologicalLosses", out.physiologicalLosses)("physiologicalDiuresis", out.physiologicalDiuresis)(
        "volume", out.volume)("expectedDiuresis", out.expectedDiuresis)
        .lines;
}

QStringList previousDay(const char *balance, const char *requirement, const char *losses, const char *diuresis)
{
    return lines({ "balance", "requirement", "physiologicalLosses", "physiologicalDiuresis" },
        { balance, requirement, losses, diuresis });
}

QStringList plan(const char *volume, const char *diuresis)
{
    return lines({ "volume", "expectedDiuresis" }, { volume, diuresis });
}

// 150 = 3000 in (intravenous plus enteral) − 1800 out (diuresis, gastric, drains) − 840 losses −
// 210 for the previous day's 38 °C. The 210 is the difference from the 36 °C row's 360. 2100 is 70
// × 30, and 840 and 1260 are its 40 % and 60 %.
const QStringList examplePreviousDay = previousDay("150", "2100", "840", "1260");
const QStringList currentDayEmptied = plan("", "");

} // namespace

void TestBalancePlan::compute_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("message");

    // 2880 = 3030 − 150 and 1410 = 1260 + 150, so a positive balance lowers the volume and raises
    // the expected diuresis by the same amount. The 12 h row halves both figures.
    QTest::newRow("worked example, 24 h") << example({}) << examplePreviousDay + plan("2880", "1410") << QString();
    QTest::newRow("worked example, 12 h")
        << example({ { &Inputs::hours, "12" } }) << examplePreviousDay + plan("1440", "705") << QString();
    // 2150 is beyond 1500, so only 1075 is carried: 3030 − 1075 = 1955 and 1260 + 1075 = 2335.
    QTest::newRow("balance 2150 carried as 1075")
        << example({ { &Inputs::intravenous, "4500" } })
        << previousDay("2150", "2100", "840", "1260") + plan("1955", "2335") << QString();
    // This row and the next pin the limit: 1500 is taken whole, while 1501 is taken as 750,5,
    // which gives 2279,5 and 2010,5.
    QTest::newRow("balance 1500 carried whole")
        << example({ { &Inputs::intravenous, "3850" } })
        << previousDay("1500", "2100", "840", "1260") + plan("1530", "2760") << QString();
    QTest::newRow("balance 1501 carried by half")
        << example({ { &Inputs::intravenous, "3851" } })
        << previousDay("1501", "2100", "840", "1260") + plan("2279,5", "2010,5") << QString();
    // A negative balance raises the volume, 3030 + 1500 = 4530, but leaves the expected diuresis
    // at the physiological 1260. −1501 adds only 750,5.
    QTest::newRow("balance -1500 carried whole, diuresis not raised")
        << example({ { &Inputs::intravenous, "850" } })
        << previousDay("-1500", "2100", "840", "1260") + plan("4530", "1260") << QString();
    QTest::newRow("balance -1501 carried by half")
        << example({ { &Inputs::intravenous, "849" } })
        << previousDay("-1501", "2100", "840", "1260") + plan("3780,5", "1260") << QString();
    // Previous day: nothing given in, 1500 diuresis, 700 losses and 24 h of dry-gas ventilation at
    // 42 ml/h = 1008, with the empty temperature adding nothing, which makes −3208. Plan: 1750
    // requirement + 350 fever at 37 °C + 0 for warmed gas over 24 h = 2100, plus half of 3208
    // (1604), gives 3704.
    QTest::newRow("age 70 in the middle band, ventilated both days") << Inputs { .age = "70",
        .mass = "70",
        .diuresis = "1500",
        .ventilation = "ВЛ без увлажн. и согр. газовой смеси",
        .ventilationHours = "24",
        .expectedTemperature = "37",
        .expectedVentilation = "с согр. и увл. газовой смеси",
        .expectedVentilationHours = "24",
        .hours = "24" } << previousDay("-3208", "1750", "700", "1050") + plan("3704", "1050")
                                                                     << QString();
    // Age 60 is still in the 30 ml/kg band, so this row repeats the example.
    QTest::newRow("age 60 takes 30 ml/kg")
        << example({ { &Inputs::age, "60" } }) << examplePreviousDay + plan("2880", "1410") << QString();
    // One hour keeps the fractions visible. With a requirement of 1750 the balance is 3000 − 1800
    // − 700 − 175 = 325, the volume (1750 + 300 + 525 − 325) / 24 = 93,75 and the diuresis (1050 +
    // 325) / 24 = 57,2916666666667.
    QTest::newRow("age 60.5 takes 25 ml/kg")
        << example({ { &Inputs::age, "60.5" }, { &Inputs::hours, "1" } })
        << previousDay("325", "1750", "700", "1050") + plan("93,75", "57,2916666666667") << QString();
    // With a requirement of 1400 the balance is 3000 − 1800 − 560 − 140 = 500 and the volume (1400
    // + 300 + 420 − 500) / 24 = 67,5.
    QTest::newRow("age 70.5 takes 20 ml/kg")
        << example({ { &Inputs::age, "70.5" }, { &Inputs::hours, "1" } })
        << previousDay("500", "1400", "560", "840") + plan("67,5", "55,8333333333333") << QString();
    // A previous day below 37 °C counts as 37: no fever loss, and no gain either.
    QTest::newRow("previous temperature below 37 counts as 37")
        << example({ { &Inputs::temperature, "36" } })
        << previousDay("360", "2100", "840", "1260") + plan("2670", "1620") << QString();
    // Rate 10 gives (10 − 22) × 70, held at 0, the same as the example's rate of 20.
    QTest::newRow("breathing rate under 22 gives no respiratory loss")
        << example({ { &Inputs::breathingRate, "10" } }) << examplePreviousDay + plan("2880", "1410") << QString();
    // (25 − 22) × 70 = 210 more loss turns 150 into −60. The plan adds those 60, giving 3090, and
    // keeps the diuresis at 1260.
    QTest::newRow("breathing rate over 22 on the previous day")
        << example({ { &Inputs::breathingRate, "25" } })
        << previousDay("-60", "2100", "840", "1260") + plan("3090", "1260") << QString();
    // Warmed gas for 24 hours gives (24 − 24) × 20 = 0, the same as spontaneous breathing here,
    // and the breathing rate is no longer required.
    QTest::newRow("previous day ventilated with humidified gas, 24 h, breathing rate empty") << example(
        { { &Inputs::ventilation, "ВЛ с увлажн. и согр. газовой смеси" }, { &Inputs::ventilationHours, "24" },
            { &Inputs::breathingRate, "" } }) << examplePreviousDay + plan("2880", "1410") << QString();
    // Dry gas for 10 hours adds 10 × 42 + 14 × 20 = 700 to the example's 2880.
    QTest::newRow("current day without humidification, 10 h")
        << example({ { &Inputs::expectedVentilation, "без согр. и увлажн. газовой смеси" },
               { &Inputs::expectedVentilationHours, "10" } })
        << examplePreviousDay + plan("3580", "1410") << QString();
    // The hours list accepts a typed number: 36 hours give 1.5 times the 24-hour figures.
    QTest::newRow("hours typed by hand") << example({ { &Inputs::hours, "36" } })
                                         << examplePreviousDay + plan("4320", "2115") << QString();
    // Past the float range, every output of both days is emptied and the fault message is shown.
    QTest::newRow("body mass beyond single range")
        << example({ { &Inputs::mass, "1e39" } }) << previousDay("", "", "", "") + plan("", "")
        << computationFaultLine();
}

void TestBalancePlan::compute()
{
    QFETCH(Inputs, inputs);
    QFETCH(QStringList, written);
    QFETCH(QString, message);
    const auto outcome = balance_plan::compute(inputs, russian());
    QCOMPARE(::written(outcome.outputs), written);
    QCOMPARE(messageLine(outcome.message), message);
}

// Each required input missing alone. One of the patient or the previous day writes nothing;
// one of the current day writes the previous day's figures and empties the plan. The focus
// goes to the input.
void TestBalancePlan::missingInputs_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Field>("focus");

    // The message texts are written out as literals, so a change of wording in the code fails
    // these rows.
    const QString ventilation = QStringLiteral("Выберите параметры вентиляции!");
    const QString rate = QStringLiteral("Введите частоту спонтанного дыхания!");
    const QString ventilationHours = QStringLiteral("Введите время вентиляции!");
    const Inputs ventilatedBefore = example(
        { { &Inputs::ventilation, "ВЛ с увлажн. и согр. газовой смеси" }, { &Inputs::ventilationHours, "24" } });
    const Inputs ventilatedNow = example({ { &Inputs::expectedVentilation, "без согр. и увлажн. газовой смеси" },
        { &Inputs::expectedVentilationHours, "10" } });

    // The previous-day list accepts only its own items. The prompt, an empty text, a trailing
    // space and the current-day spelling all count as no choice.
    for (const char *text : { "Вентиляция легких", "", "нет ВЛ ", "с согр. и увл. газовой смеси" })
        QTest::addRow("previous-day list \"%s\"", text)
            << example({ { &Inputs::ventilation, text } }) << ventilation << Field(&Inputs::ventilation);
    addMissingNumberRows("age", example(), &Inputs::age, "Введите возраст!");
    addMissingNumberRows("mass", example(), &Inputs::mass, "Введите массу тела!");
    addMissingNumberRows("previous-day breathing rate", example(), &Inputs::breathingRate, rate);
    addMissingNumberRows(
        "previous-day ventilation hours", ventilatedBefore, &Inputs::ventilationHours, ventilationHours);
    // When two inputs are missing, only the first one in checking order is reported.
    QTest::newRow("previous-day list checked before the age")
        << example({ { &Inputs::ventilation, "" }, { &Inputs::age, "" } }) << ventilation
        << Field(&Inputs::ventilation);

    // The previous day's item texts are none of the current day's items.
    for (const char *text : { "Вентиляция легких", "", "ВЛ без увлажн. и согр. газовой смеси" })
        QTest::addRow("current-day list \"%s\"", text) << example({ { &Inputs::expectedVentilation, text } })
                                                       << ventilation << Field(&Inputs::expectedVentilation);
    // A temperature that reads as 0 would plan at 0 °C and turn the volume negative.
    addMissingNumberRows("temperature list", example(), &Inputs::expectedTemperature, "Выберите температуру тела!");
    // NaN also reads as no temperature.
    QTest::newRow("temperature list NaN") << example({ { &Inputs::expectedTemperature, "NaN" } })
                                          << "Выберите температуру тела!" << Field(&Inputs::expectedTemperature);
    addMissingNumberRows("current-day breathing rate", example(), &Inputs::expectedBreathingRate, rate);
    addMissingNumberRows(
        "current-day ventilation hours", ventilatedNow, &Inputs::expectedVentilationHours, ventilationHours);
    addMissingNumberRows("hours list", example(), &Inputs::hours, "Выберите количество часов расчета!");
    QTest::newRow("current-day list checked before temperature")
        << example({ { &Inputs::expectedTemperature, "" }, { &Inputs::expectedVentilation, "Вентиляция легких" } })
        << ventilation << Field(&Inputs::expectedVentilation);
    // The previous-day inputs are checked before the current-day ones.
    QTest::newRow("the previous day checked before the current day")
        << example({ { &Inputs::expectedVentilation, "" }, { &Inputs::mass, "" } }) << "Введите массу тела!"
        << Field(&Inputs::mass);
}

void TestBalancePlan::missingInputs()
{
    QFETCH(Inputs, inputs);
    QFETCH(QString, message);
    QFETCH(Field, focus);
    // The rows for a current-day field expect the example's previous-day figures, so each such row
    // must keep the example's previous-day inputs; ventilatedNow changes only current-day ones.
    const bool currentDay = QList<Field> { &Inputs::expectedVentilation, &Inputs::expectedTemperature,
        &Inputs::expectedBreathingRate, &Inputs::expectedVentilationHours, &Inputs::hours }
                                .contains(focus);
    const auto outcome = balance_plan::compute(inputs, russian());
    QCOMPARE(written(outcome.outputs), currentDay ? examplePreviousDay + currentDayEmptied : QStringList());
    QCOMPARE(messageLine(outcome.message), missingChoiceLine(message));
    QVERIFY(outcome.focus == focus);
}

QTEST_GUILESS_MAIN(TestBalancePlan)
#include "test_balance_plan.moc"
