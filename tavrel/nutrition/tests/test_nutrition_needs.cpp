/*
 * Checks CalcNutritionNeeds against fixed inputs, each row being the worked example or a copy
 * changed only in the fields passed to with(). outputs() runs rows that must succeed, given a
 * previous lipid need, and compares the outputs each row names as name=value lines.
 * recordOfWorkedExample() checks the needs record that follow-up windows read. stops() runs rows
 * that must halt, and checks the message title, text and icon, the input to focus, and that the
 * previous needs are returned unchanged with the outputs either untouched or emptied.
 */
#include "nutrition/nutrition_needs.h"
#include "nutrition_worked_example.h"
#include "test_support.h"

using namespace trofic;
using namespace test_support;

// Lets the QTest data columns and QFETCH carry a NeedsInputs value.
Q_DECLARE_METATYPE(NeedsInputs)

namespace
{

// Title of every stop for an empty or unusable input, whatever its text. faultTitle marks inputs
// that pass those checks but whose results cannot be computed, and stops() tells the two kinds
// apart by the title alone.
const QString missingTitle = QStringLiteral("Не все параметры заданы");
const QString faultTitle = QStringLiteral("Ошибка вычисления");

// Gives one name=value line for each output that was written. stops() expects an empty list when a
// message leaves the outputs untouched, so unwritten outputs give no line, and outputs() reads a
// count of nine as all outputs written.
QStringList written(const NeedsOutputs &out)
{
    return Written()("basalMetabolism", out.basalMetabolism)("energy", out.energy)("protein", out.protein)(
        "lipid", out.lipid)("carbohydrate", out.carbohydrate)("water", out.water)("bodyMassIndex", out.bodyMassIndex)(
        "nutritionalState", out.nutritionalState)("recommendedMass", out.recommendedMass)
        .lines;
}

// Names the input a stopped result asks to focus, using the strings of the focusField column in
// stops(). No focus gives an empty string, which is what the rows without an input to point at
// expect.
QString nameOf(std::optional<NeedsInput> input)
{
    if (!input)
        return QString();
    switch (*input) {
    case NeedsInput::Age:
        return QStringLiteral("age");
    case NeedsInput::Height:
        return QStringLiteral("height");
    case NeedsInput::Mass:
        return QStringLiteral("mass");
    case NeedsInput::Sex:
        return QStringLiteral("sex");
    case NeedsInput::Activity:
        return QStringLiteral("activity");
    case NeedsInput::Injury:
        return QStringLiteral("injury");
    }
    // Reached only for a value outside the listed enumerators, so such a row fails instead of
    // matching an empty name.
    return QStringLiteral("?");
}

} // namespace

class TestNutritionNeeds : public QObject
{
    Q_OBJECT

private slots:
    void outputs_data();
    void outputs();
    void recordOfWorkedExample();
    void stops_data();
    void stops();
};

// Rows for computations that succeed. Expected figures use a comma as decimal separator, the form
// the outputs take with the locale passed to CalcNutritionNeeds.
void TestNutritionNeeds::outputs_data()
{
    QTest::addColumn<NeedsInputs>("inputs");
    QTest::addColumn<float>("previousLipid");
    QTest::addColumn<QStringList>("expected"); // the outputs the row is about

    // Worked example figures: body mass index 80 / 1.8² = 80 / 3.24 = 24.69136, water 30 ml/kg ×
    // 80 kg = 2400. The lipid 84,7847 is also used further down as the previous value that a
    // respiratory failure row keeps.
    QTest::newRow("worked example") << workedExampleInputs() << 0.0f
                                    << QStringList { "basalMetabolism=1790", "energy=2815,67", "protein=125,84",
                                           "lipid=84,7847", "carbohydrate=387,3119", "water=2400",
                                           "bodyMassIndex=24,69136", "nutritionalState=Эйтрофия",
                                           "recommendedMass=74,4" };
    QTest::newRow("woman") << with(workedExampleInputs(),
        { { &NeedsInputs::sex, "женский" }, { &NeedsInputs::age, "30" }, { &NeedsInputs::height, "165" },
            { &NeedsInputs::mass, "60" } })
                           << 0.0f
                           << QStringList { "basalMetabolism=1387", "energy=2181,751", "recommendedMass=59,8",
                                  "bodyMassIndex=22,03857" };
    // Clearing the injury, or choosing the fever item up to 37, lowers energy and protein below
    // the worked example's. The item for none of the above gives exactly the worked example's
    // 2815,67 and 125,84.
    QTest::newRow("injury cleared gives 1") << with(workedExampleInputs(), { { &NeedsInputs::injury, "" } }) << 0.0f
                                            << QStringList { "energy=2165,9", "protein=96,8" };
    QTest::newRow("none of the above counts as a major operation")
        << with(workedExampleInputs(), { { &NeedsInputs::injury, "ничего вышеперечисленного" } }) << 0.0f
        << QStringList { "energy=2815,67", "protein=125,84" };
    QTest::newRow("to 37 gives 1") << with(workedExampleInputs(), { { &NeedsInputs::fever, "до 37*С" } }) << 0.0f
                                   << QStringList { "energy=2559,7", "protein=114,4" };

    // Actual over recommended mass, by the grade of the weight deficit: 80 kg recommended at
    // 187 cm; an older patient without injury or fever, so that the 40 kcal/kg cap stays away.
    const NeedsInputs deficit = with(workedExampleInputs(),
        { { &NeedsInputs::age, "70" }, { &NeedsInputs::height, "187" }, { &NeedsInputs::injury, "" },
            { &NeedsInputs::fever, "до 37*С" } });
    // Each mass puts mass / 80 on one grade bound: 72 / 80 = 0.9, 68 / 80 = 0.85, and so on down
    // to 52 / 80 = 0.65. The energies rise and fall from row to row, so each grade's figure is
    // checked on its own.
    QTest::newRow("ratio 90") << with(deficit, { { &NeedsInputs::mass, "72" } }) << 0.0f
                              << QStringList { "recommendedMass=80", "energy=1662,54" };
    QTest::newRow("ratio 85") << with(deficit, { { &NeedsInputs::mass, "68" } }) << 0.0f
                              << QStringList { "recommendedMass=80", "energy=1762,486" };
    QTest::newRow("ratio 80") << with(deficit, { { &NeedsInputs::mass, "64" } }) << 0.0f
                              << QStringList { "recommendedMass=80", "energy=1696,178" };
    QTest::newRow("ratio 75") << with(deficit, { { &NeedsInputs::mass, "60" } }) << 0.0f
                              << QStringList { "recommendedMass=80", "energy=1778,04" };
    QTest::newRow("ratio 70") << with(deficit, { { &NeedsInputs::mass, "56" } }) << 0.0f
                              << QStringList { "recommendedMass=80", "energy=1705,704" };
    QTest::newRow("ratio under 70") << with(deficit, { { &NeedsInputs::mass, "52" } }) << 0.0f
                                    << QStringList { "recommendedMass=80", "energy=1769,482" };
    // An obese patient gets no extra energy for the excess mass.
    QTest::newRow("heavier than recommended") << with(workedExampleInputs(), { { &NeedsInputs::mass, "120" } }) << 0.0f
                                              << QStringList { "recommendedMass=74,4", "energy=3677,674" };

    // Water per kilogram of the 80 kg mass by age: 65 still gets 30 ml/kg (2400), above 65 up to
    // 75 gets 25 (2000), and 76 gets 20 (1600). The 65.5 row shows that the bound is on the age as
    // a number, not on whole years.
    QTest::newRow("age 65: 30 ml/kg") << with(workedExampleInputs(), { { &NeedsInputs::age, "65" } }) << 0.0f
                                      << QStringList { "water=2400" };
    QTest::newRow("age 65.5: 25 ml/kg") << with(workedExampleInputs(), { { &NeedsInputs::age, "65.5" } }) << 0.0f
                                        << QStringList { "water=2000" };
    QTest::newRow("age 75: 25 ml/kg") << with(workedExampleInputs(), { { &NeedsInputs::age, "75" } }) << 0.0f
                                      << QStringList { "water=2000" };
    QTest::newRow("age 76: 20 ml/kg") << with(workedExampleInputs(), { { &NeedsInputs::age, "76" } }) << 0.0f
                                      << QStringList { "water=1600" };

    // Masses chosen so the index at 1.8 m lands exactly on a bound: 48.6 / 3.24 = 15, 81 / 3.24 =
    // 25, 129.6 / 3.24 = 40. The rows fix which side of each bound the nutritional state falls on.
    QTest::newRow("index 15") << with(workedExampleInputs(), { { &NeedsInputs::mass, "48.6" } }) << 0.0f
                              << QStringList { "bodyMassIndex=15", "nutritionalState=Гипотрофия 3 степени" };
    // 64.8 / 1.8² is just under 20 in double precision and exactly 20 in single.
    QTest::newRow("index 20 after single rounding")
        << with(workedExampleInputs(), { { &NeedsInputs::mass, "64.8" } }) << 0.0f
        << QStringList { "bodyMassIndex=20", "nutritionalState=Пониженное питание" };
    QTest::newRow("index 25") << with(workedExampleInputs(), { { &NeedsInputs::mass, "81" } }) << 0.0f
                              << QStringList { "bodyMassIndex=25", "nutritionalState=Эйтрофия" };
    QTest::newRow("index 40") << with(workedExampleInputs(), { { &NeedsInputs::mass, "129.6" } }) << 0.0f
                              << QStringList { "bodyMassIndex=40", "nutritionalState=Ожирение 2 степени" };

    // A 50 kg patient with heavy factors, so the computed energy and protein run into the
    // per-kilogram caps: 40 kcal × 50 kg = 2000 and 2 g × 50 kg = 100.
    const NeedsInputs lightTallYoungMan = with(workedExampleInputs(),
        { { &NeedsInputs::age, "20" }, { &NeedsInputs::height, "200" }, { &NeedsInputs::mass, "50" },
            { &NeedsInputs::activity, "общий режим" }, { &NeedsInputs::injury, "ожоги 70-90%" },
            { &NeedsInputs::fever, "до 41*С" } });
    QTest::newRow("energy capped at 40 kcal/kg, protein at 2 g/kg")
        << lightTallYoungMan << 0.0f
        << QStringList { "basalMetabolism=1615", "energy=2000", "protein=100", "lipid=58,66667", "carbohydrate=268" };
    // This respiratory failure item keeps the previous lipid need, as the rows below show. The
    // previous need is 0 here, hence lipid=0, and carbohydrate is held at 6 g × 50 kg = 300.
    QTest::newRow("carbohydrate capped at 6 g/kg")
        << with(lightTallYoungMan,
               { { &NeedsInputs::injury, "небольшие операции" }, { &NeedsInputs::respiratoryFailure, "тяжелая" } })
        << 0.0f << QStringList { "energy=2000", "lipid=0", "carbohydrate=300" };
    // With the previous lipid need kept, 84.7847 comes back as it was, while 200 is cut to 2 g ×
    // 80 kg = 160, which lowers the carbohydrate to 218,0775.
    QTest::newRow("respiratory failure not in the table keeps the lipid need")
        << with(workedExampleInputs(), { { &NeedsInputs::respiratoryFailure, "тяжелая" } }) << 84.7847f
        << QStringList { "lipid=84,7847", "carbohydrate=387,3119" };
    QTest::newRow("kept lipid need capped at 2 g/kg")
        << with(workedExampleInputs(), { { &NeedsInputs::respiratoryFailure, "тяжелая" } }) << 200.0f
        << QStringList { "lipid=160", "carbohydrate=218,0775" };
    // These respiratory failure items give their own lipid needs, above the worked example's
    // 84,7847, even with a previous lipid need of 0.
    QTest::newRow("subcompensated") << with(
        workedExampleInputs(), { { &NeedsInputs::respiratoryFailure, "субкомпенсированная" } })
                                    << 0.0f << QStringList { "lipid=113,0463" };
    QTest::newRow("decompensated") << with(
        workedExampleInputs(), { { &NeedsInputs::respiratoryFailure, "декомпенсированная" } })
                                   << 0.0f << QStringList { "lipid=128,4617" };
}

// Only the lipid of the previous needs is set. Every row must compute with no message.
void TestNutritionNeeds::outputs()
{
    QFETCH(NeedsInputs, inputs);
    QFETCH(float, previousLipid);
    QFETCH(QStringList, expected);

    NutritionNeeds previous;
    previous.lipid = previousLipid;
    const NeedsResult result = CalcNutritionNeeds(inputs, previous, russian());
    QVERIFY(result.computed);
    QVERIFY(!result.outcome.message);
    const QStringList all = written(result.outcome.outputs);
    QCOMPARE(all.size(), 9);
    QCOMPARE(linesNamedIn(all, expected), expected);
}

// The record shared with follow-up windows holds the written figures in single precision. It
// stores the patient's mass of 80, not the recommended 74,4.
void TestNutritionNeeds::recordOfWorkedExample()
{
    const NeedsResult result = CalcNutritionNeeds(workedExampleInputs(), NutritionNeeds {}, russian());
    QCOMPARE(result.needs.energy, 2815.67f);
    QCOMPARE(result.needs.mass, 80.0f);
    QCOMPARE(result.needs.protein, 125.84f);
    QCOMPARE(result.needs.lipid, 84.7847f);
    QCOMPARE(result.needs.carbohydrate, 387.3119f);
    QCOMPARE(result.needs.water, 2400.0f);
}

// Rows that must stop, each changing only the fields it names in the worked example. Empty-value
// stops come without the warning icon, and stops for a mass or height not above zero name no input
// to focus.
void TestNutritionNeeds::stops_data()
{
    QTest::addColumn<NeedsInputs>("inputs");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("warningIcon");
    QTest::addColumn<QString>("focusField");

    const QString enterValues = QStringLiteral("Введите значения!");
    QTest::newRow("empty age") << with(workedExampleInputs(), { { &NeedsInputs::age, "" } }) << missingTitle
                               << enterValues << false << "age";
    QTest::newRow("empty height") << with(workedExampleInputs(), { { &NeedsInputs::height, "" } }) << missingTitle
                                  << enterValues << false << "height";
    QTest::newRow("empty mass") << with(workedExampleInputs(), { { &NeedsInputs::mass, "" } }) << missingTitle
                                << enterValues << false << "mass";
    QTest::newRow("empty age asked before empty mass")
        << with(workedExampleInputs(), { { &NeedsInputs::age, "" }, { &NeedsInputs::mass, "" } }) << missingTitle
        << enterValues << false << "age";

    const QString aboveZero = QStringLiteral("Масса тела и рост должны быть больше нуля!");
    QTest::newRow("zero mass") << with(workedExampleInputs(), { { &NeedsInputs::mass, "0" } }) << missingTitle
                               << aboveZero << true << "";
    QTest::newRow("unreadable mass") << with(workedExampleInputs(), { { &NeedsInputs::mass, "кг" } }) << missingTitle
                                     << aboveZero << true << "";
    QTest::newRow("zero height") << with(workedExampleInputs(), { { &NeedsInputs::height, "0" } }) << missingTitle
                                 << aboveZero << true << "";
    QTest::newRow("blank height") << with(workedExampleInputs(), { { &NeedsInputs::height, " " } }) << missingTitle
                                  << aboveZero << true << "";

    // Then the inputs without which the basal metabolism and the needs built on it would be
    // made up (a basal metabolism of 0 for an emptied sex list, negative lipids).
    for (const char *age : { "  ", "abc", "-", ".", "0" })
        QTest::addRow("age \"%s\"", age) << with(workedExampleInputs(), { { &NeedsInputs::age, age } }) << missingTitle
                                         << "Введите возраст!" << true << "age";
    // The sex must equal one of the two items exactly: a trailing space or a capital letter stops
    // the computation just as an empty choice does.
    for (const char *sex : { "", "мужской ", "Мужской" })
        QTest::addRow("sex \"%s\"", sex) << with(workedExampleInputs(), { { &NeedsInputs::sex, sex } }) << missingTitle
                                         << "Ну и какой-же все-таки пол?" << true << "sex";
    // Activity and injury must be items of their lists, so text typed into the box, such as
    // ходячий or травма, is refused.
    for (const char *activity : { "", "ходячий" })
        QTest::addRow("activity \"%s\"", activity)
            << with(workedExampleInputs(), { { &NeedsInputs::activity, activity } }) << missingTitle
            << "Выберите фактор активности!" << true << "activity";
    QTest::newRow("injury typed, not an item") << with(workedExampleInputs(), { { &NeedsInputs::injury, "травма" } })
                                               << missingTitle << "Выберите фактор увечья!" << true << "injury";
    // These rows fix the order of the checks: an empty value is reported before an unreadable age,
    // a mass not above zero before the sex, and the age before the sex.
    QTest::newRow("empty height asked before an age of 0")
        << with(workedExampleInputs(), { { &NeedsInputs::age, "0" }, { &NeedsInputs::height, "" } }) << missingTitle
        << enterValues << false << "height";
    QTest::newRow("zero mass asked before the sex")
        << with(workedExampleInputs(), { { &NeedsInputs::mass, "0" }, { &NeedsInputs::sex, "" } }) << missingTitle
        << aboveZero << true << "";
    QTest::newRow("age asked before the sex")
        << with(workedExampleInputs(), { { &NeedsInputs::age, "0" }, { &NeedsInputs::sex, "" } }) << missingTitle
        << "Введите возраст!" << true << "age";

    // Inputs that pass every check but overflow float or double, leave no recommended mass, or
    // leave no usable index end with faultTitle.
    const QString cannotCompute = QStringLiteral("Результат не может быть вычислен: проверьте введённые значения.");
    QTest::newRow("basal metabolism beyond single range")
        << with(workedExampleInputs(), { { &NeedsInputs::age, "1e300" } }) << faultTitle << cannotCompute << true << "";
    QTest::newRow("mass beyond single range")
        << with(workedExampleInputs(), { { &NeedsInputs::mass, "1e39" } }) << faultTitle << cannotCompute << true << "";
    QTest::newRow("mass beyond double range") << with(workedExampleInputs(), { { &NeedsInputs::mass, "1e999" } })
                                              << faultTitle << cannotCompute << true << "";
    QTest::newRow("no recommended mass: man of 87 cm")
        << with(workedExampleInputs(), { { &NeedsInputs::height, "87" } }) << faultTitle << cannotCompute << true << "";
    QTest::newRow("height too small for the index")
        << with(workedExampleInputs(), { { &NeedsInputs::height, "1e-200" } }) << faultTitle << cannotCompute << true
        << "";
}

// Starts from nonzero needs, so a stop that overwrote them would fail the comparison with
// previous.
void TestNutritionNeeds::stops()
{
    QFETCH(NeedsInputs, inputs);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(bool, warningIcon);
    QFETCH(QString, focusField);

    const NutritionNeeds previous { 2000, 70, 90, 60, 250, 2100 };
    const NeedsResult result = CalcNutritionNeeds(inputs, previous, russian());

    QVERIFY(!result.computed);
    QCOMPARE(result.needs, previous);
    const std::optional<desktop::Message> &message = result.outcome.message;
    QVERIFY(message);
    QCOMPARE(message->title, title);
    QCOMPARE(message->text, text);
    QCOMPARE(message->icon == desktop::Message::Icon::Warning, warningIcon);
    QCOMPARE(nameOf(result.focus), focusField);
    // A fault empties every output, a message leaves them as they were.
    const bool fault = title == faultTitle;
    QCOMPARE(written(result.outcome.outputs), fault ? written(NeedsOutputs::emptied()) : QStringList());
}

QTEST_GUILESS_MAIN(TestNutritionNeeds)
#include "test_nutrition_needs.moc"
