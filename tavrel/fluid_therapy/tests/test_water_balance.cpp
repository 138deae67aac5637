/*
 * Checks water_balance::compute against a worked day of 70 kg and its variants with QTest
 * data-driven slots. The breathing option is a separate column, set into the inputs just before
 * computing. The missing-input rows keep the default spontaneous breathing, under which the rate
 * is required. Each compute row compares the four written outputs and the message line, and each
 * missing-input row expects no output, the missing-choice message and the focus on that input.
 */
#include "fluid_therapy/water_balance.h"
#include "test_support.h"

#include <QTest>

using namespace test_support;
using water_balance::Breathing;
using water_balance::Field;
using water_balance::Inputs;
using water_balance::Outputs;

// Registers the breathing enum, Inputs and the Field member pointer so they can serve as QTest
// data columns.
Q_DECLARE_METATYPE(water_balance::Breathing)
Q_DECLARE_METATYPE(Inputs)
Q_DECLARE_METATYPE(Field)

class TestWaterBalance : public QObject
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

// The worked example: a day of spontaneous breathing at 20 per minute, 37 °C.
Inputs example(Changes<Inputs> changes = {})
{
    // Texts as typed; the breathing option is not set here, because each compute row supplies it.
    return with(Inputs { .mass = "70",
                    .ageGroup = "<65",
                    .intravenous = "2000",
                    .enteral = "500",
                    .diuresis = "1500",
                    .drains = "100",
                    .gastric = "200",
                    .breathingRate = "20",
                    .temperature = "37",
                    .hours = "24" },
        changes);
}

QStringList written(const Outputs &out)
{
    // Same order as outputs() below, so the lists compare line by line.
    return Written()("balance", out.balance)("requirement", out.requirement)(
        "physiologicalDiuresis", out.physiologicalDiuresis)("extrarenalLosses", out.extrarenalLosses)
        .lines;
}

QStringList outputs(const char *balance, const char *requirement, const char *diuresis, const char *extrarenal)
{
    return lines({ "balance", "requirement", "physiologicalDiuresis", "extrarenalLosses" },
        { balance, requirement, diuresis, extrarenal });
}

} // namespace

void TestWaterBalance::compute_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<Breathing>("breathing");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("message");

    const Breathing spontaneous = Breathing::Spontaneous;
    const Breathing humidified = Breathing::HumidifiedVentilation;
    const Breathing dry = Breathing::DryVentilation;

    // Traced: requirement 70 × 30 = 2100, respiration (20 − 18) × 70 = 140, fever 0 and extrarenal
    // 2100 × 0.4 = 840, so 500 + 2000 − 1500 − 200 − 140 − 100 − 840 = −280.
    QTest::newRow("spontaneous, 24 h") << example({}) << spontaneous << outputs("-280", "2100", "1260", "840")
                                       << QString();
    // Twelve hours halve the period terms: respiration 70 and extrarenal 420, so the balance is
    // 2500 − 1800 − 70 − 420 = 210.
    QTest::newRow("spontaneous, 12 h") << example({ { &Inputs::hours, "12" } }) << spontaneous
                                       << outputs("210", "1050", "630", "420") << QString();
    // With no enteral, drain or gastric text, those terms count as 0. The float 72.3 puts the
    // requirement slightly above 1807.5, which the single text shows as 1807,5 while the two
    // double texts carry the error. Balance: 1500 − 1200 − 500 − 180.75 − 723 = −1103.75.
    QTest::newRow("72.3 kg shows the single requirement through the double text") << Inputs { .mass = "72.3",
        .ageGroup = "65-75",
        .intravenous = "1500",
        .diuresis = "1200",
        .temperature = "38",
        .hours = "24" } << dry << outputs("-1103,75", "1807,5", "1084,50007324219", "723,000048828125")
                                                                                  << QString();
    // Dry ventilation loses 500 / 24 × 12 = 250 ml, which is 180 more than breathing at 20, so the
    // balance is 210 − 180 = 30.
    QTest::newRow("dry ventilation, 12 h")
        << example({ { &Inputs::hours, "12" } }) << dry << outputs("30", "1050", "630", "420") << QString();
    // Humidified ventilation drops the 140 ml respiratory loss: −280 + 140 = −140.
    QTest::newRow("humidified ventilation")
        << example({}) << humidified << outputs("-140", "2100", "1260", "840") << QString();
    QTest::newRow("humidified ventilation ignores the rate")
        << example({ { &Inputs::breathingRate, "40" } }) << humidified << outputs("-140", "2100", "1260", "840")
        << QString();
    // The rate counts only for spontaneous breathing, so an empty rate raises no missing-input
    // message here.
    QTest::newRow("humidified ventilation needs no rate") << example({ { &Inputs::breathingRate, "" } }) << humidified
                                                          << outputs("-140", "2100", "1260", "840") << QString();
    // A rate of 16 gives (16 − 18) × 70 = −140, a gain that lifts the balance from −280 to 0.
    QTest::newRow("rate under 18 counts as a gain") << example({ { &Inputs::breathingRate, "16" } }) << spontaneous
                                                    << outputs("0", "2100", "1260", "840") << QString();
    // At 36 °C the fever term is (36 − 37) × 0.1 × 2100 = −210, so −280 + 210 = −70.
    QTest::newRow("temperature under 37 counts as a gain") << example({ { &Inputs::temperature, "36" } }) << spontaneous
                                                           << outputs("-70", "2100", "1260", "840") << QString();
    // The fever term (38.5 − 37) × 0.1 × 2100 = 315 is not scaled by the hours: 2500 − 1800 − 70 −
    // 315 − 420 = −105.
    QTest::newRow("fractional temperature, 12 h")
        << example({ { &Inputs::temperature, "38.5" }, { &Inputs::hours, "12" } }) << spontaneous
        << outputs("-105", "1050", "630", "420") << QString();
    // At 25 ml/kg the requirement is 1750 and extrarenal 700, so the balance is 2500 − 1800 − 140
    // − 700 = −140.
    QTest::newRow("age 65-75") << example({ { &Inputs::ageGroup, "65-75" } }) << spontaneous
                               << outputs("-140", "1750", "1050", "700") << QString();
    QTest::newRow("age over 75") << example({ { &Inputs::ageGroup, ">75" } }) << spontaneous
                                 << outputs("0", "1400", "840", "560") << QString();
    // A mass of 1e39 overflows the float range: every output becomes an empty text and the message
    // is the computation-fault line.
    QTest::newRow("body mass beyond single range")
        << example({ { &Inputs::mass, "1e39" } }) << spontaneous << outputs("", "", "", "") << computationFaultLine();
}

void TestWaterBalance::compute()
{
    QFETCH(Inputs, inputs);
    QFETCH(Breathing, breathing);
    QFETCH(QStringList, written);
    QFETCH(QString, message);
    // Overrides the breathing option that example() leaves at its default with the row's option.
    inputs.breathing = breathing;
    const auto outcome = water_balance::compute(inputs, russian());
    QCOMPARE(::written(outcome.outputs), written);
    QCOMPARE(messageLine(outcome.message), message);
}

// Each required input missing alone, spontaneous breathing: nothing is written, and the
// focus goes to the input. (An emptied temperature used to add the fever term from 0 °C, an
// empty rate a gain of 18 breaths a minute.)
void TestWaterBalance::missingInputs_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Field>("focus");

    addMissingNumberRows("mass", example(), &Inputs::mass, "Введите массу тела!");
    // The age group must match an item exactly: an empty text, a bare number and an item with a
    // trailing space all fail.
    for (const char *text : { "", "70", "<65 " })
        QTest::addRow("age group \"%s\"", text)
            << example({ { &Inputs::ageGroup, text } }) << "Выберите возраст!" << Field(&Inputs::ageGroup);
    addMissingNumberRows("breathing rate", example(), &Inputs::breathingRate, "Введите частоту спонтанного дыхания!");
    addMissingNumberRows("temperature", example(), &Inputs::temperature, "Введите температуру тела!");
    addMissingNumberRows("hours", example(), &Inputs::hours, "Введите количество часов!");
    // Only the starting texts are filled, so the mass, checked first, is the one asked for.
    QTest::newRow("fresh window asks for the mass") << Inputs { .ageGroup = "<65", .temperature = "37", .hours = "24" }
                                                    << "Введите массу тела!" << Field(&Inputs::mass);
}

void TestWaterBalance::missingInputs()
{
    QFETCH(Inputs, inputs);
    QFETCH(QString, message);
    QFETCH(Field, focus);
    const auto outcome = water_balance::compute(inputs, russian());
    QCOMPARE(written(outcome.outputs), QStringList());
    QCOMPARE(messageLine(outcome.message), missingChoiceLine(message));
    QVERIFY(outcome.focus == focus);
}

QTEST_GUILESS_MAIN(TestWaterBalance)
#include "test_water_balance.moc"
