/*
 * Checks infusion_plan::compute directly on Inputs values under the Russian locale, without a
 * window. It covers the six outputs for a worked patient and its variations, and how age bands,
 * sodium, haematocrit, breathing support and temperature move the requirement and volume. It also
 * checks which warning and focus each missing input gives, the order in which inputs are checked,
 * and the fault when a value cannot be held. Finally it checks the starting texts and which
 * ventilation text counts as spontaneous breathing.
 */
#include "fluid_therapy/infusion_plan.h"
#include "test_support.h"

#include <QTest>

using namespace test_support;
using infusion_plan::Field;
using infusion_plan::Inputs;
using infusion_plan::Outputs;

namespace
{

// These texts must match list entries exactly: the missing-input rows show that a trailing space
// or a capital letter is not accepted.
const QString noVentilation = QStringLiteral("нет ВЛ");
const QString warmedGas = QStringLiteral("с согр. и увл. газовой смеси");
const QString dryGas = QStringLiteral("без согр. и увлажн. газовой смеси");

// The worked patient: 40 years, 70 kg, drains 100, tube 200, 38 degrees, breathing 20/min.
Inputs workedPatient(Changes<Inputs> changes = {})
{
    // Changes replace only the fields they name, so each row lists just what it varies. Sodium,
    // haematocrit and ventilation hours are not set here.
    return with(Inputs { .age = "40",
                    .mass = "70",
                    .drains = "100",
                    .gastric = "200",
                    .temperature = "38",
                    .ventilation = noVentilation,
                    .breathingRate = "20",
                    .hours = "24" },
        changes);
}

desktop::Outcome<Outputs, Field> compute(const Inputs &inputs)
{
    // The Russian locale makes outputs use a decimal comma.
    return infusion_plan::compute(inputs, russian());
}

QStringList written(const Outputs &out)
{
    // Names each output. The checks below expect an empty list when nothing is written and six
    // named empty lines when every output is cleared.
    return Written()("requirement", out.requirement)("physiologicalDiuresis", out.physiologicalDiuresis)(
        "physiologicalLosses", out.physiologicalLosses)("bloodVolume", out.bloodVolume)("volume", out.volume)(
        "expectedDiuresis", out.expectedDiuresis)
        .lines;
}

} // namespace

Q_DECLARE_METATYPE(Inputs)
Q_DECLARE_METATYPE(Field)

class TestInfusionPlan : public QObject
{
    Q_OBJECT

private slots:
    void outputs_data();
    void outputs();
    void infusionVolume_data();
    void infusionVolume();
    void missingInputs_data();
    void missingInputs();
    void valuesThatCannotBeShown_data();
    void valuesThatCannotBeShown();
    void startingTexts();
    void breathingPairs();
};

void TestInfusionPlan::outputs_data()
{
    QTest::addColumn<Inputs>("inputs");
    // requirement, physiological diuresis and losses, blood volume, volume, expected diuresis
    QTest::addColumn<QStringList>("expected");

    // The requirement is 70 × 30 at age 40, and diuresis and losses are its 0.6 and 0.4 shares.
    // Blood volume is 70 × 70, and 3030 equals 2100 + 100 drains + 200 tube + 0.1 × 2100 × (38 −
    // 35).
    QTest::newRow("worked example") << workedPatient() << QStringList { "2100", "1260", "840", "4900", "3030", "1260" };
    // Volume and expected diuresis scale with hours / 24: 12 hours gives half and 36 gives 1.5
    // times.
    QTest::newRow("twelve hours") << workedPatient({ { &Inputs::hours, "12" } })
                                  << QStringList { "2100", "1260", "840", "4900", "1515", "630" };
    QTest::newRow("typed 36 hours") << workedPatient({ { &Inputs::hours, "36" } })
                                    << QStringList { "2100", "1260", "840", "4900", "4545", "1890" };
    QTest::newRow("72.3 kg stored as single") << workedPatient({ { &Inputs::mass, "72.3" } })
                                              << QStringList { "2169", "1301,4", "867,6", "5061", "3119,7", "1301,4" };
    // Age 65 gives 25 ml/kg at 80 kg, hence 2000, and the blood volume is 80 × 70.
    QTest::newRow("elderly dry gas with hyponatraemia") << Inputs { .age = "65",
        .mass = "80",
        .sodium = "125",
        .haematocrit = "35",
        .temperature = "37",
        .ventilation = dryGas,
        .ventilationHours = "10",
        .hours = "24" } << QStringList { "2000", "1200", "800", "5600", "1663,38", "1200" };
}

void TestInfusionPlan::outputs()
{
    QFETCH(Inputs, inputs);
    QFETCH(QStringList, expected);
    const auto outcome = compute(inputs);
    QVERIFY(!outcome.message);
    const Outputs &out = outcome.outputs;
    const QStringList shown { textOrUntouched(out.requirement), textOrUntouched(out.physiologicalDiuresis),
        textOrUntouched(out.physiologicalLosses), textOrUntouched(out.bloodVolume), textOrUntouched(out.volume),
        textOrUntouched(out.expectedDiuresis) };
    QCOMPARE(shown, expected);
}

void TestInfusionPlan::infusionVolume_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QString>("requirement");
    QTest::addColumn<QString>("volume");

    // Requirement bands by age, 70 kg.
    QTest::newRow("age 60 takes 30 ml/kg") << workedPatient({ { &Inputs::age, "60" } }) << "2100"
                                           << "3030";
    // The age rows fit volume = requirement + 300 + 0.1 × requirement × 3. So 1750 gives 2575 and
    // 1400 gives 2120, and any age above 60 lowers both.
    QTest::newRow("age 60.5 takes 25 ml/kg") << workedPatient({ { &Inputs::age, "60.5" } }) << "1750"
                                             << "2575";
    QTest::newRow("age 70 takes 20 ml/kg") << workedPatient({ { &Inputs::age, "70" } }) << "1400"
                                           << "2120";

    // Sodium and haematocrit corrections, 70 kg.
    QTest::newRow("sodium 150") << workedPatient({ { &Inputs::sodium, "150" } }) << "2100"
                                << "3392,069";
    QTest::newRow("sodium 145 haematocrit 40 no correction")
        << workedPatient({ { &Inputs::sodium, "145" }, { &Inputs::haematocrit, "40" } }) << "2100"
        << "3030";
    QTest::newRow("sodium 146") << workedPatient({ { &Inputs::sodium, "146" } }) << "2100"
                                << "3102,414";
    QTest::newRow("sodium 131 haematocrit 38 negative")
        << workedPatient({ { &Inputs::sodium, "131" }, { &Inputs::haematocrit, "38" } }) << "2100"
        << "2216,62";
    QTest::newRow("sodium 131 haematocrit 45 takes haematocrit")
        << workedPatient({ { &Inputs::sodium, "131" }, { &Inputs::haematocrit, "45" } }) << "2100"
        << "3905";
    // Unreadable sodium leaves the worked 3030, the same as no sodium at all.
    QTest::newRow("sodium unreadable reads as 140") << workedPatient({ { &Inputs::sodium, "abc" } }) << "2100"
                                                    << "3030";

    // Breathing support.
    QTest::newRow("spontaneous 18 per minute no loss") << workedPatient({ { &Inputs::breathingRate, "18" } }) << "2100"
                                                       << "3030";
    // Ventilation hours are not required while breathing is spontaneous.
    QTest::newRow("spontaneous with ventilation hours empty")
        << workedPatient({ { &Inputs::ventilationHours, "" } }) << "2100"
        << "3030";
    // A rate of 30 per minute adds 560 to the volume, while 18 adds nothing.
    QTest::newRow("spontaneous 30 per minute") << workedPatient({ { &Inputs::breathingRate, "30" } }) << "2100"
                                               << "3590";
    QTest::newRow("warmed gas 24 hours") << workedPatient(
        { { &Inputs::ventilation, warmedGas }, { &Inputs::ventilationHours, "24" } })
                                         << "2100"
                                         << "3030";
    // Under ventilation the breathing rate is not required.
    QTest::newRow("warmed gas with breathing rate empty") << workedPatient(
        { { &Inputs::ventilation, warmedGas }, { &Inputs::ventilationHours, "24" }, { &Inputs::breathingRate, "" } })
                                                          << "2100"
                                                          << "3030";
    // Dry gas for 10 hours adds 700, where warmed gas for 24 hours adds nothing.
    QTest::newRow("dry gas 10 hours") << workedPatient(
        { { &Inputs::ventilation, dryGas }, { &Inputs::ventilationHours, "10" } })
                                      << "2100"
                                      << "3730";

    // A temperature typed below 35 still computes.
    QTest::newRow("temperature 37") << workedPatient({ { &Inputs::temperature, "37" } }) << "2100"
                                    << "2820";
}

void TestInfusionPlan::infusionVolume()
{
    QFETCH(Inputs, inputs);
    QFETCH(QString, requirement);
    QFETCH(QString, volume);
    const auto outcome = compute(inputs);
    QVERIFY(!outcome.message);
    QCOMPARE(outcome.outputs.requirement, requirement);
    QCOMPARE(outcome.outputs.volume, volume);
}

// Each required input missing alone, in every way it can be; the lists as the window always
// checked them, then the typed numbers. Nothing is written and the focus goes to the input.
void TestInfusionPlan::missingInputs_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Field>("focus");

    const QString ventilation = QStringLiteral("Выберите параметры вентиляции!");
    // Each text fails the exact match: the prompt, an empty text, a trailing space and a capital
    // first letter.
    for (const char *text : { "Вентиляция легких", "", "нет ВЛ ", "Нет ВЛ" })
        QTest::addRow("ventilation \"%s\"", text)
            << workedPatient({ { &Inputs::ventilation, text } }) << ventilation << Field(&Inputs::ventilation);
    // The window's starting texts alone stop at the ventilation check.
    QTest::newRow("fresh window") << Inputs {
        .temperature = "37", .ventilation = infusion_plan::ventilationPrompt, .hours = "24"
    } << ventilation << Field(&Inputs::ventilation);
    // A temperature that reads as 0 would plan at 0 °C and turn the volume negative.
    addMissingNumberRows("temperature", workedPatient(), &Inputs::temperature, "Выберите температуру тела!");
    QTest::newRow("temperature NaN") << workedPatient({ { &Inputs::temperature, "NaN" } })
                                     << "Выберите температуру тела!" << Field(&Inputs::temperature);
    // These rows fix the check order: ventilation, then temperature, then age.
    QTest::newRow("ventilation checked before a temperature of 0")
        << workedPatient({ { &Inputs::temperature, "0" }, { &Inputs::ventilation, "" } }) << ventilation
        << Field(&Inputs::ventilation);
    QTest::newRow("temperature checked before the age")
        << workedPatient({ { &Inputs::temperature, "" }, { &Inputs::age, "" } }) << "Выберите температуру тела!"
        << Field(&Inputs::temperature);

    addMissingNumberRows("age", workedPatient(), &Inputs::age, "Введите возраст!");
    addMissingNumberRows("mass", workedPatient(), &Inputs::mass, "Введите массу тела!");
    addMissingNumberRows("breathing rate, no ventilation", workedPatient(), &Inputs::breathingRate,
        "Введите частоту спонтанного дыхания!");
    addMissingNumberRows("ventilation hours, warmed gas",
        workedPatient({ { &Inputs::ventilation, warmedGas }, { &Inputs::ventilationHours, "24" } }),
        &Inputs::ventilationHours, "Введите время вентиляции!");
    addMissingNumberRows("ventilation hours, dry gas",
        workedPatient({ { &Inputs::ventilation, dryGas }, { &Inputs::ventilationHours, "10" } }),
        &Inputs::ventilationHours, "Введите время вентиляции!");
    addMissingNumberRows("hours", workedPatient(), &Inputs::hours, "Выберите количество часов расчета!");
    // Age is checked before mass.
    QTest::newRow("age checked before mass")
        << workedPatient({ { &Inputs::age, "" }, { &Inputs::mass, "" } }) << "Введите возраст!" << Field(&Inputs::age);
}

void TestInfusionPlan::missingInputs()
{
    QFETCH(Inputs, inputs);
    QFETCH(QString, message);
    QFETCH(Field, focus);
    const auto outcome = compute(inputs);
    QCOMPARE(written(outcome.outputs), QStringList());
    QCOMPARE(messageLine(outcome.message), missingChoiceLine(message));
    // A missing input gives a warning, and focus names the Inputs member that should take the
    // cursor.
    QCOMPARE(outcome.message->icon, desktop::Message::Icon::Warning);
    QVERIFY(outcome.focus == focus);
}

void TestInfusionPlan::valuesThatCannotBeShown_data()
{
    QTest::addColumn<Inputs>("inputs");

    // 1e400 does not fit a double.
    QTest::newRow("mass beyond double") << workedPatient({ { &Inputs::mass, "1e400" } });
    // 1e39 fits a double but exceeds the single range of about 3.4e38.
    QTest::newRow("mass beyond single") << workedPatient({ { &Inputs::mass, "1e39" } });
    // 3e37 can be held, but 30 ml/kg makes 9e38, which is beyond single range.
    QTest::newRow("requirement beyond single") << workedPatient({ { &Inputs::mass, "3e37" } });
    // The hours multiply the volume past single range.
    QTest::newRow("hours beyond single volume") << workedPatient({ { &Inputs::hours, "1e300" } });
    QTest::newRow("drains beyond double") << workedPatient({ { &Inputs::drains, "1e999" } });
}

void TestInfusionPlan::valuesThatCannotBeShown()
{
    QFETCH(Inputs, inputs);
    const auto outcome = compute(inputs);
    // Unlike a missing input, a fault writes every output as an empty text.
    QCOMPARE(messageLine(outcome.message), computationFaultLine());
    QCOMPARE(written(outcome.outputs),
        lines({ "requirement", "physiologicalDiuresis", "physiologicalLosses", "bloodVolume", "volume",
                  "expectedDiuresis" },
            { "", "", "", "", "", "" }));
}

void TestInfusionPlan::startingTexts()
{
    // These match the fresh-window row and the infus0frm opening texts checked against the window.
    const infusion_plan::StartingTexts start = infusion_plan::startingTexts();
    QCOMPARE(start.temperature, QStringLiteral("37"));
    QCOMPARE(start.ventilation, QStringLiteral("Вентиляция легких"));
    QCOMPARE(start.hours, QStringLiteral("24"));
}

void TestInfusionPlan::breathingPairs()
{
    // Only the exact no-ventilation text counts; the capitalised variant does not.
    QVERIFY(infusion_plan::isSpontaneousBreathing(noVentilation));
    QVERIFY(!infusion_plan::isSpontaneousBreathing(warmedGas));
    QVERIFY(!infusion_plan::isSpontaneousBreathing(dryGas));
    QVERIFY(!infusion_plan::isSpontaneousBreathing(QStringLiteral("Нет ВЛ")));
}

QTEST_GUILESS_MAIN(TestInfusionPlan)
#include "test_infusion_plan.moc"
