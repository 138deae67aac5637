/*
 * Table-driven checks of the lookups behind the needs computation. The activity, injury and
 * temperature factors are matched on exact list texts. The tests also cover the temperature list
 * item for a reading, the lipid share by respiratory failure, the weight-state factor by ratio,
 * the nutritional state by body-mass index band, and the water per kilogram by age. Each _data
 * slot builds rows that its paired slot fetches and compares with QCOMPARE, which compares floats
 * and doubles fuzzily.
 */
#include "nutrition/nutrition_factors.h"

#include <QTest>

using namespace trofic;

class TestNutritionFactors : public QObject
{
    Q_OBJECT

private slots:
    void activity_data();
    void activity();
    void injury_data();
    void injury();
    void thermal_data();
    void thermal();
    void thermalItemHolding_data();
    void thermalItemHolding();
    void lipidShareByRespiratoryFailure_data();
    void lipidShareByRespiratoryFailure();
    void weightState_data();
    void weightState();
    void nutritionalStateBands_data();
    void nutritionalStateBands();
    void waterByAge_data();
    void waterByAge();
};

void TestNutritionFactors::activity_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("factor");
    QTest::newRow("bed rest") << "постельный режим" << 1.1f;
    QTest::newRow("ward") << "палатный режим" << 1.2f;
    QTest::newRow("general") << "общий режим" << 1.3f;
    // An empty activity gives 0, not a neutral 1, so a missing activity zeroes the product it
    // enters.
    QTest::newRow("empty") << "" << 0.0f;
    QTest::newRow("typed, not an item") << "ходячий" << 0.0f;
    // Matching is exact: a trailing blank or a free-typed text is not an item and gives 0.
    QTest::newRow("trailing blank") << "общий режим " << 0.0f;
}

void TestNutritionFactors::activity()
{
    QFETCH(QString, text);
    QFETCH(float, factor);
    QCOMPARE(activityFactor(text), factor);
}

void TestNutritionFactors::injury_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("factor");
    QTest::newRow("minor operations") << "небольшие операции" << 1.1f;
    QTest::newRow("fractures") << "переломы костей" << 1.2f;
    QTest::newRow("major operations") << "большие операции" << 1.3f;
    QTest::newRow("peritonitis") << "перитонит" << 1.4f;
    QTest::newRow("sepsis") << "сепсис" << 1.5f;
    QTest::newRow("multiple trauma") << "множественные травмы" << 1.6f;
    QTest::newRow("brain injury") << "ЧМТ" << 1.7f;
    QTest::newRow("burns to 30%") << "ожоги до 30%" << 1.6f;
    QTest::newRow("burns 30-50%") << "ожоги 30-50%" << 1.7f;
    QTest::newRow("burns 50-70%") << "ожоги 50-70%" << 1.8f;
    QTest::newRow("burns 70-90%") << "ожоги 70-90%" << 1.9f;
    QTest::newRow("pancreatitis") << "панкреатит" << 1.7f;
    // This catch-all item counts as major operations, 1.3.
    QTest::newRow("none of the above counts as major") << "ничего вышеперечисленного" << 1.3f;
    // An empty injury is neutral (1.0), unlike activity, while a text not in the list still gives
    // 0.
    QTest::newRow("empty") << "" << 1.0f;
    QTest::newRow("typed, not an item") << "ушиб" << 0.0f;
    // Matching is case-sensitive: the lowercase form of an item is not that item.
    QTest::newRow("other case") << "чмт" << 0.0f;
}

void TestNutritionFactors::injury()
{
    QFETCH(QString, text);
    QFETCH(float, factor);
    QCOMPARE(injuryFactor(text), factor);
}

void TestNutritionFactors::thermal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("factor");
    QTest::newRow("to 38") << "до 38*С" << 1.1f;
    QTest::newRow("to 39") << "до 39*С" << 1.2f;
    QTest::newRow("to 40") << "до 40*С" << 1.3f;
    QTest::newRow("to 41") << "до 41*С" << 1.4f;
    // Every text that is not one of the fever items, including an empty, typed or Latin-letter
    // one, gives the neutral 1.0 rather than 0.
    QTest::newRow("to 37") << "до 37*С" << 1.0f;
    QTest::newRow("empty") << "" << 1.0f;
    QTest::newRow("typed") << "39" << 1.0f;
    QTest::newRow("latin C") << "до 38*C" << 1.0f;
}

void TestNutritionFactors::thermal()
{
    QFETCH(QString, text);
    QFETCH(float, factor);
    QCOMPARE(thermalFactor(text), factor);
}

// The item of the list that holds a patient's temperature, for the prefill.
void TestNutritionFactors::thermalItemHolding_data()
{
    QTest::addColumn<double>("celsius");
    QTest::addColumn<QString>("item");
    QTest::newRow("36,6") << 36.6 << "до 37*С";
    // Each item holds readings up to and including its number: 37.0 stays in "до 37*С", while 37.1
    // moves up to "до 38*С".
    QTest::newRow("37") << 37.0 << "до 37*С";
    QTest::newRow("37,1") << 37.1 << "до 38*С";
    QTest::newRow("38") << 38.0 << "до 38*С";
    QTest::newRow("38,4") << 38.4 << "до 39*С";
    QTest::newRow("40,5") << 40.5 << "до 41*С";
    QTest::newRow("41") << 41.0 << "до 41*С";
    // Above the last item's 41, the prefill has no item and gives an empty text.
    QTest::newRow("41,2: none") << 41.2 << "";
}

void TestNutritionFactors::thermalItemHolding()
{
    QFETCH(double, celsius);
    QFETCH(QString, item);
    QCOMPARE(trofic::thermalItemHolding(celsius), item);
}

void TestNutritionFactors::lipidShareByRespiratoryFailure_data()
{
    QTest::addColumn<QString>("text");
    // value_or maps an empty optional to -1 so that a row can expect "no share".
    QTest::addColumn<double>("share"); // -1: no share, the lipid need is kept
    // No, empty and compensated failure share 0.33; only subcompensated (0.44) and decompensated
    // (0.5) raise it.
    QTest::newRow("none") << "нет" << 0.33;
    QTest::newRow("empty") << "" << 0.33;
    QTest::newRow("compensated") << "компенсированная" << 0.33;
    QTest::newRow("subcompensated") << "субкомпенсированная" << 0.44;
    QTest::newRow("decompensated") << "декомпенсированная" << 0.5;
    // An unknown text gives no share at all, not 0.33, and per the column note the lipid need is
    // then kept as it is.
    QTest::newRow("typed") << "тяжелая" << -1.0;
    QTest::newRow("trailing blank") << "нет " << -1.0;
}

void TestNutritionFactors::lipidShareByRespiratoryFailure()
{
    QFETCH(QString, text);
    QFETCH(double, share);
    QCOMPARE(lipidShare(text).value_or(-1.0), share);
}

void TestNutritionFactors::weightState_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<float>("factor");
    // The lower bounds are inclusive: a ratio of 90 or above gives 1.0, [80, 90) gives 1.1, and
    // [70, 80) gives 1.2.
    QTest::newRow("heavier than recommended") << 110.0 << 1.0f;
    QTest::newRow("90") << 90.0 << 1.0f;
    QTest::newRow("just under 90") << 89.999 << 1.1f;
    QTest::newRow("80") << 80.0 << 1.1f;
    QTest::newRow("just under 80") << 79.999 << 1.2f;
    QTest::newRow("70") << 70.0 << 1.2f;
    QTest::newRow("just under 70") << 69.999 << 1.3f;
    // Everything below 70 gives 1.3, with no lower floor, so a negative ratio does too.
    QTest::newRow("negative") << -5.0 << 1.3f;
}

void TestNutritionFactors::weightState()
{
    QFETCH(double, ratio);
    QFETCH(float, factor);
    QCOMPARE(weightStateFactor(ratio), factor);
}

void TestNutritionFactors::nutritionalStateBands_data()
{
    QTest::addColumn<float>("bodyMassIndex");
    QTest::addColumn<QString>("state");
    // Each band includes its upper bound: 15.0 is still grade 3, and 15.001 is already grade 2.
    QTest::newRow("15") << 15.0f << "Гипотрофия 3 степени";
    QTest::newRow("above 15") << 15.001f << "Гипотрофия 2 степени";
    QTest::newRow("17") << 17.0f << "Гипотрофия 2 степени";
    QTest::newRow("above 17") << 17.001f << "Гипотрофия 1 степени";
    QTest::newRow("19") << 19.0f << "Гипотрофия 1 степени";
    QTest::newRow("above 19") << 19.001f << "Пониженное питание";
    QTest::newRow("20") << 20.0f << "Пониженное питание";
    QTest::newRow("above 20") << 20.001f << "Эйтрофия";
    QTest::newRow("25") << 25.0f << "Эйтрофия";
    QTest::newRow("above 25") << 25.001f << "Повышенное питание";
    QTest::newRow("30") << 30.0f << "Повышенное питание";
    QTest::newRow("above 30") << 30.001f << "Ожирение 1 степени";
    QTest::newRow("35") << 35.0f << "Ожирение 1 степени";
    QTest::newRow("above 35") << 35.001f << "Ожирение 2 степени";
    QTest::newRow("40") << 40.0f << "Ожирение 2 степени";
    QTest::newRow("above 40") << 40.001f << "Ожирение 3 степени";
    // There is no floor below the lowest band, so a negative index falls into grade 3.
    QTest::newRow("negative") << -3.0f << "Гипотрофия 3 степени";
}

void TestNutritionFactors::nutritionalStateBands()
{
    QFETCH(float, bodyMassIndex);
    QFETCH(QString, state);
    QCOMPARE(nutritionalState(bodyMassIndex), state);
}

void TestNutritionFactors::waterByAge_data()
{
    QTest::addColumn<double>("age");
    QTest::addColumn<double>("mlPerKg");
    // Up to and including 65 years gives 30 ml/kg, above 65 up to 75 gives 25 ml/kg, and above 75
    // gives 20 ml/kg; the half-year rows check that the bounds are not rounded.
    QTest::newRow("40") << 40.0 << 30.0;
    QTest::newRow("65") << 65.0 << 30.0;
    QTest::newRow("just over 65") << 65.5 << 25.0;
    QTest::newRow("75") << 75.0 << 25.0;
    QTest::newRow("just over 75") << 75.5 << 20.0;
    QTest::newRow("90") << 90.0 << 20.0;
}

void TestNutritionFactors::waterByAge()
{
    QFETCH(double, age);
    QFETCH(double, mlPerKg);
    QCOMPARE(waterPerKg(age), mlPerKg);
}

// Runs without a GUI application. The moc include is needed because the Q_OBJECT test class lives
// in this .cpp file.
QTEST_GUILESS_MAIN(TestNutritionFactors)
#include "test_nutrition_factors.moc"
