#include "nutrition/nutrition_needs.h"
#include "nutrition_test_support.h"

using namespace trofic;

namespace
{

const QString missingTitle = QStringLiteral("Не все параметры заданы");
const QString faultTitle = QStringLiteral("Ошибка вычисления");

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

void TestNutritionNeeds::outputs_data()
{
    QTest::addColumn<FormTexts>("changes");
    QTest::addColumn<float>("previousLipid");
    QTest::addColumn<FormTexts>("expected");

    QTest::newRow("worked example") << FormTexts {} << 0.0f
                                    << FormTexts { { "Label10", "1790" }, { "Label11", "2815,67" },
                                           { "Label13", "125,84" }, { "Label15", "84,7847" }, { "Label17", "387,3119" },
                                           { "Label21", "2400" }, { "Label18", "24,69136" }, { "Label24", "Эйтрофия" },
                                           { "Label26", "74,4" } };
    QTest::newRow("woman") << FormTexts { { "Combo4", "женский" }, { "Text1", "30" }, { "Text2", "165" },
        { "Text3", "60" } } << 0.0f
                           << FormTexts { { "Label10", "1387" }, { "Label11", "2181,751" }, { "Label26", "59,8" },
                                  { "Label18", "22,03857" } };
    QTest::newRow("sex not in the list: no basal metabolism, negative lipid and carbohydrate")
        << FormTexts { { "Combo4", "" } } << 0.0f
        << FormTexts { { "Label10", "0" }, { "Label26", "80" }, { "Label11", "0" }, { "Label13", "125,84" },
               { "Label15", "-18,45653" }, { "Label17", "-84,31281" } };
    QTest::newRow("activity typed, not an item: needs become 0 but water")
        << FormTexts { { "Combo1", "ходячий" } } << 0.0f
        << FormTexts { { "Label10", "1790" }, { "Label11", "0" }, { "Label13", "0" }, { "Label15", "0" },
               { "Label17", "0" }, { "Label21", "2400" } };
    QTest::newRow("injury cleared gives 1")
        << FormTexts { { "Combo2", "" } } << 0.0f << FormTexts { { "Label11", "2165,9" }, { "Label13", "96,8" } };
    QTest::newRow("none of the above counts as a major operation")
        << FormTexts { { "Combo2", "ничего вышеперечисленного" } } << 0.0f
        << FormTexts { { "Label11", "2815,67" }, { "Label13", "125,84" } };
    QTest::newRow("to 37 gives 1") << FormTexts { { "Combo3", "до 37*С" } } << 0.0f
                                   << FormTexts { { "Label11", "2559,7" }, { "Label13", "114,4" } };

    // Actual over recommended mass, by the grade of the weight deficit: 80 kg recommended at
    // 187 cm; an older patient without injury or fever, so that the 40 kcal/kg cap stays away.
    const FormTexts deficit { { "Text1", "70" }, { "Text2", "187" }, { "Combo2", "" }, { "Combo3", "до 37*С" } };
    QTest::newRow("ratio 90") << changed(deficit, { { "Text3", "72" } }) << 0.0f
                              << FormTexts { { "Label26", "80" }, { "Label11", "1662,54" } };
    QTest::newRow("ratio 85") << changed(deficit, { { "Text3", "68" } }) << 0.0f
                              << FormTexts { { "Label26", "80" }, { "Label11", "1762,486" } };
    QTest::newRow("ratio 80") << changed(deficit, { { "Text3", "64" } }) << 0.0f
                              << FormTexts { { "Label26", "80" }, { "Label11", "1696,178" } };
    QTest::newRow("ratio 75") << changed(deficit, { { "Text3", "60" } }) << 0.0f
                              << FormTexts { { "Label26", "80" }, { "Label11", "1778,04" } };
    QTest::newRow("ratio 70") << changed(deficit, { { "Text3", "56" } }) << 0.0f
                              << FormTexts { { "Label26", "80" }, { "Label11", "1705,704" } };
    QTest::newRow("ratio under 70") << changed(deficit, { { "Text3", "52" } }) << 0.0f
                                    << FormTexts { { "Label26", "80" }, { "Label11", "1769,482" } };
    // An obese patient gets no extra energy for the excess mass.
    QTest::newRow("heavier than recommended")
        << FormTexts { { "Text3", "120" } } << 0.0f << FormTexts { { "Label26", "74,4" }, { "Label11", "3677,674" } };

    QTest::newRow("age 65: 30 ml/kg") << FormTexts { { "Text1", "65" } } << 0.0f << FormTexts { { "Label21", "2400" } };
    QTest::newRow("age 65.5: 25 ml/kg") << FormTexts { { "Text1", "65.5" } } << 0.0f
                                        << FormTexts { { "Label21", "2000" } };
    QTest::newRow("age 75: 25 ml/kg") << FormTexts { { "Text1", "75" } } << 0.0f << FormTexts { { "Label21", "2000" } };
    QTest::newRow("age 76: 20 ml/kg") << FormTexts { { "Text1", "76" } } << 0.0f << FormTexts { { "Label21", "1600" } };
    QTest::newRow("blank age reads as 0")
        << FormTexts { { "Text1", "  " } } << 0.0f << FormTexts { { "Label10", "2062" }, { "Label21", "2400" } };

    QTest::newRow("index 15") << FormTexts { { "Text3", "48.6" } } << 0.0f
                              << FormTexts { { "Label18", "15" }, { "Label24", "Гипотрофия 3 степени" } };
    // 64.8 / 1.8² is just under 20 in double precision and exactly 20 in single.
    QTest::newRow("index 20 after single rounding")
        << FormTexts { { "Text3", "64.8" } } << 0.0f
        << FormTexts { { "Label18", "20" }, { "Label24", "Пониженное питание" } };
    QTest::newRow("index 25") << FormTexts { { "Text3", "81" } } << 0.0f
                              << FormTexts { { "Label18", "25" }, { "Label24", "Эйтрофия" } };
    QTest::newRow("index 40") << FormTexts { { "Text3", "129.6" } } << 0.0f
                              << FormTexts { { "Label18", "40" }, { "Label24", "Ожирение 2 степени" } };

    const FormTexts lightTallYoungMan { { "Text1", "20" }, { "Text2", "200" }, { "Text3", "50" },
        { "Combo1", "общий режим" }, { "Combo2", "ожоги 70-90%" }, { "Combo3", "до 41*С" } };
    QTest::newRow("energy capped at 40 kcal/kg, protein at 2 g/kg")
        << lightTallYoungMan << 0.0f
        << FormTexts { { "Label10", "1615" }, { "Label11", "2000" }, { "Label13", "100" }, { "Label15", "58,66667" },
               { "Label17", "268" } };
    QTest::newRow("carbohydrate capped at 6 g/kg")
        << changed(lightTallYoungMan, { { "Combo2", "небольшие операции" }, { "Combo6", "тяжелая" } }) << 0.0f
        << FormTexts { { "Label11", "2000" }, { "Label15", "0" }, { "Label17", "300" } };
    QTest::newRow("respiratory failure not in the table keeps the lipid need")
        << FormTexts { { "Combo6", "тяжелая" } } << 84.7847f
        << FormTexts { { "Label15", "84,7847" }, { "Label17", "387,3119" } };
    QTest::newRow("kept lipid need capped at 2 g/kg") << FormTexts { { "Combo6", "тяжелая" } } << 200.0f
                                                      << FormTexts { { "Label15", "160" }, { "Label17", "218,0775" } };
    QTest::newRow("subcompensated") << FormTexts { { "Combo6", "субкомпенсированная" } } << 0.0f
                                    << FormTexts { { "Label15", "113,0463" } };
    QTest::newRow("decompensated") << FormTexts { { "Combo6", "декомпенсированная" } } << 0.0f
                                   << FormTexts { { "Label15", "128,4617" } };
}

void TestNutritionNeeds::outputs()
{
    QFETCH(FormTexts, changes);
    QFETCH(float, previousLipid);
    QFETCH(FormTexts, expected);

    NutritionNeeds previous;
    previous.lipid = previousLipid;
    const NeedsResult result = CalcNutritionNeeds(changed(workedExampleInputs(), changes), previous, russian());
    QVERIFY(result.computed);
    QVERIFY(!result.update.message);
    QCOMPARE(result.update.texts.size(), needsOutputFields().size());
    compareTexts(result.update, expected);
}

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

void TestNutritionNeeds::stops_data()
{
    QTest::addColumn<FormTexts>("changes");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("warningIcon");
    QTest::addColumn<QString>("focusField");

    const QString enterValues = QStringLiteral("Введите значения!");
    QTest::newRow("empty age") << FormTexts { { "Text1", "" } } << missingTitle << enterValues << false << "Text1";
    QTest::newRow("empty height") << FormTexts { { "Text2", "" } } << missingTitle << enterValues << false << "Text2";
    QTest::newRow("empty mass") << FormTexts { { "Text3", "" } } << missingTitle << enterValues << false << "Text3";
    QTest::newRow("empty age asked before empty mass")
        << FormTexts { { "Text1", "" }, { "Text3", "" } } << missingTitle << enterValues << false << "Text1";

    const QString aboveZero = QStringLiteral("Масса тела и рост должны быть больше нуля!");
    QTest::newRow("zero mass") << FormTexts { { "Text3", "0" } } << missingTitle << aboveZero << true << "";
    QTest::newRow("unreadable mass") << FormTexts { { "Text3", "кг" } } << missingTitle << aboveZero << true << "";
    QTest::newRow("zero height") << FormTexts { { "Text2", "0" } } << missingTitle << aboveZero << true << "";
    QTest::newRow("blank height") << FormTexts { { "Text2", " " } } << missingTitle << aboveZero << true << "";

    const QString cannotCompute = QStringLiteral("Результат не может быть вычислен: проверьте введённые значения.");
    QTest::newRow("basal metabolism beyond single range")
        << FormTexts { { "Text1", "1e300" } } << faultTitle << cannotCompute << true << "";
    QTest::newRow("mass beyond single range")
        << FormTexts { { "Text3", "1e39" } } << faultTitle << cannotCompute << true << "";
    QTest::newRow("mass beyond double range")
        << FormTexts { { "Text3", "1e999" } } << faultTitle << cannotCompute << true << "";
    QTest::newRow("no recommended mass: sex not in the list, 100 cm")
        << FormTexts { { "Combo4", "" }, { "Text2", "100" } } << faultTitle << cannotCompute << true << "";
    QTest::newRow("no recommended mass: man of 87 cm")
        << FormTexts { { "Text2", "87" } } << faultTitle << cannotCompute << true << "";
    QTest::newRow("height too small for the index")
        << FormTexts { { "Text2", "1e-200" } } << faultTitle << cannotCompute << true << "";
}

void TestNutritionNeeds::stops()
{
    QFETCH(FormTexts, changes);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(bool, warningIcon);
    QFETCH(QString, focusField);

    const NutritionNeeds previous { 2000, 70, 90, 60, 250, 2100 };
    const NeedsResult result = CalcNutritionNeeds(changed(workedExampleInputs(), changes), previous, russian());

    QVERIFY(!result.computed);
    QCOMPARE(result.needs, previous);
    QVERIFY(result.update.message);
    QCOMPARE(result.update.message->title, title);
    QCOMPARE(result.update.message->text, text);
    QCOMPARE(result.update.message->icon == MessageIcon::Warning, warningIcon);
    QCOMPARE(result.focusField, focusField);
    // A fault empties every output, a message leaves them as they were.
    const bool fault = title == faultTitle;
    QCOMPARE(result.update.texts.size(), fault ? needsOutputFields().size() : 0);
    for (const auto &[field, written] : result.update.texts)
        QCOMPARE(field + " = " + written, field + " = ");
}

QTEST_GUILESS_MAIN(TestNutritionNeeds)
#include "test_nutrition_needs.moc"
