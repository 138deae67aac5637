/*
 * Tests the shock-index path: a point of heart rate and systolic pressure becomes a blood-loss
 * fraction, then a loss class with its text and colour, then the loss stored in the model and the
 * texts written back. Every pick uses the manOf70 patient from the test support. Table steps are
 * checked at each bound and at the next double below it, so a step taken on the wrong side fails.
 * Other slots check that a zero reading stops a pick, that pointer tracking gives guide lines and
 * readouts, and that typed values are range-checked and read to hundredths.
 */
#include "fluids/clswaterelectrolits.h"
#include "fluids/shock_index_pick.h"
#include "fluids/shock_index_table.h"

#include "test_support.h"

#include <QTest>

#include <cmath>

using namespace fluids;

namespace
{

// Every pick gets the same starting entry, so rows differ only in the point picked.
const ReplacementEntry startingTexts { QStringLiteral("120"), QStringLiteral("40") };

double justBelow(double value)
{
    // Steps to the adjacent representable double toward zero, the largest double under a positive
    // bound, so a comparison of the form value >= bound is false for it.
    return std::nextafter(value, 0.0);
}

} // namespace

// Registers Rgb with the meta-type system so it can be a test data column and be fetched with
// QFETCH.
Q_DECLARE_METATYPE(Rgb)

class TestShockIndex : public QObject
{
    Q_OBJECT

private slots:
    void lossFraction_data();
    void lossFraction();
    void lossClass_data();
    void lossClass();
    void pick_data();
    void pick();
    void zeroValueStopsThePick();
    void estimateWithoutIndexKeepsTheFields();
    void pointerDrawsGuideLinesAndReadouts();
    void readingRoundsToHundredths();
    void typedPoint_data();
    void typedPoint();
};

void TestShockIndex::lossFraction_data()
{
    QTest::addColumn<double>("shockIndex");
    QTest::addColumn<double>("fraction");

    // Each row gives a lower bound of the index, the fraction from that bound up, and the fraction
    // of the step beneath it; for 1.5 the fraction is 0.40 at 1.5 and 0.35 just under.
    const struct {
        double bound, fraction, below;
    } rows[] = { { 2.0, 0.55, 0.52 }, { 1.9, 0.52, 0.50 }, { 1.8, 0.50, 0.48 }, { 1.7, 0.48, 0.45 },
        { 1.6, 0.45, 0.40 }, { 1.5, 0.40, 0.35 }, { 1.4, 0.35, 0.30 }, { 1.3, 0.30, 0.25 }, { 1.2, 0.25, 0.24 },
        { 1.1, 0.24, 0.20 }, { 1.0, 0.20, 0.18 }, { 0.9, 0.18, 0.15 }, { 0.85, 0.15, 0.10 }, { 0.78, 0.10, 0.0 } };
    for (const auto &row : rows) {
        QTest::addRow("at %g", row.bound) << row.bound << row.fraction;
        QTest::addRow("just below %g", row.bound) << justBelow(row.bound) << row.below;
    }
    // Above the top bound the fraction stays at the top step's 0.55; 70 over 120 is about 0.58,
    // under the lowest bound of 0.78, so it reads as no loss.
    QTest::newRow("far above the table") << 5.0 << 0.55;
    QTest::newRow("0.58 (70 over 120)") << 70.0 / 120.0 << 0.0;
    // The quotient must land on the 1.9 step itself and not on the value just under it.
    QTest::newRow("133 over 70 is exactly 1.9") << 133.0 / 70.0 << 0.52;
    QTest::newRow("zero") << 0.0 << 0.0;
}

void TestShockIndex::lossFraction()
{
    QFETCH(double, shockIndex);
    QFETCH(double, fraction);
    QCOMPARE(lossFractionForShockIndex(shockIndex), fraction);
}

void TestShockIndex::lossClass_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Rgb>("colour");

    // The tested points put 0.10 up to just under 0.15 in class I, 0.15 and 0.25 in II, 0.30 and
    // 0.35 in III, and 0.40 and 0.55 in IV.
    QTest::newRow("none") << 0.0 << 0 << "нет" << Rgb { 0, 0, 0 };
    QTest::newRow("I at 0.10") << 0.10 << 1 << "класс I \n (малая)" << Rgb { 128, 0, 0 };
    QTest::newRow("I just below 0.15") << justBelow(0.15) << 1 << "класс I \n (малая)" << Rgb { 128, 0, 0 };
    QTest::newRow("II at 0.15") << 0.15 << 2 << "класс II \n (средняя)" << Rgb { 128, 0, 128 };
    QTest::newRow("II at 0.25") << 0.25 << 2 << "класс II \n (средняя)" << Rgb { 128, 0, 128 };
    QTest::newRow("III at 0.3") << 0.30 << 3 << "класс III \n (большая)" << Rgb { 255, 0, 255 };
    QTest::newRow("III at 0.35") << 0.35 << 3 << "класс III \n (большая)" << Rgb { 255, 0, 255 };
    QTest::newRow("IV at 0.4") << 0.40 << 4 << "класс IV \n (массивная)" << Rgb { 204, 0, 0 };
    QTest::newRow("IV at 0.55") << 0.55 << 4 << "класс IV \n (массивная)" << Rgb { 204, 0, 0 };
}

void TestShockIndex::lossClass()
{
    QFETCH(double, fraction);
    QFETCH(int, number);
    QFETCH(QString, text);
    QFETCH(Rgb, colour);
    const LossClass lossClass = lossClassForFraction(fraction);
    QCOMPARE(lossClass.number, number);
    QCOMPARE(lossClass.text, text);
    QVERIFY(lossClass.colour == colour);
}

void TestShockIndex::pick_data()
{
    QTest::addColumn<double>("hr");
    QTest::addColumn<double>("sbp");
    QTest::addColumn<double>("bloodLoss");
    QTest::addColumn<int>("lossClass");
    QTest::addColumn<QStringList>("texts"); // loss per cent, blood loss, class; systolic, heart rate, index
    QTest::addColumn<Rgb>("colour");

    // The index is heart rate over pressure: 120 over 80 is 1.5, fraction 0.40, and the loss of
    // 1960 is 0.40 of 4900; every row's loss is its fraction times 4900, and the texts use a comma
    // as the decimal mark.
    QTest::newRow("120/80 class IV") << 120.0 << 80.0 << 1960.0 << 4
                                     << QStringList { "40,0", "1960,0", "класс IV \n (массивная)", "80", "120", "1,5" }
                                     << Rgb { 204, 0, 0 };
    QTest::newRow("100/100 class II") << 100.0 << 100.0 << 980.0 << 2
                                      << QStringList { "20,0", "980,0", "класс II \n (средняя)", "100", "100", "1,0" }
                                      << Rgb { 128, 0, 128 };
    // 80 over 100 gives 0.8, which lies between the 0.78 and 0.85 bounds and so takes the 0.10
    // step, class I.
    QTest::newRow("80/100 class I") << 80.0 << 100.0 << 490.0 << 1
                                    << QStringList { "10,0", "490,0", "класс I \n (малая)", "100", "80", "0,8" }
                                    << Rgb { 128, 0, 0 };
    QTest::newRow("70/120 none") << 70.0 << 120.0 << 0.0 << 0
                                 << QStringList { "0,0", "0,0", "нет", "120", "70", "0,58" } << Rgb { 0, 0, 0 };
    QTest::newRow("index exactly 2.0") << 140.0 << 70.0 << 2695.0 << 4
                                       << QStringList { "55,0", "2695,0", "класс IV \n (массивная)", "70", "140",
                                              "2,0" }
                                       << Rgb { 204, 0, 0 };
    // 77.99 over 100 falls under the lowest bound and gives no loss, yet once rounded for display
    // the heart rate shows as 78 and the index as 0,78.
    QTest::newRow("index exactly 0.78") << 78.0 << 100.0 << 490.0 << 1
                                        << QStringList { "10,0", "490,0", "класс I \n (малая)", "100", "78", "0,78" }
                                        << Rgb { 128, 0, 0 };
    QTest::newRow("index just below 0.78")
        << 77.99 << 100.0 << 0.0 << 0 << QStringList { "0,0", "0,0", "нет", "100", "78", "0,78" } << Rgb { 0, 0, 0 };
}

void TestShockIndex::pick()
{
    QFETCH(double, hr);
    QFETCH(double, sbp);
    QFETCH(double, bloodLoss);
    QFETCH(int, lossClass);
    QFETCH(QStringList, texts);
    QFETCH(Rgb, colour);

    // A fresh model for each row, since the pick writes its loss, remaining volume and class into
    // it.
    CWaterElectrolits model = manOf70();
    // The pick must succeed and carry no message; the remaining volume checked below is 4900 less
    // the loss.
    const std::optional<ShockIndexPick> pick = pickShockIndex(model, { hr, sbp }, startingTexts, russian);
    QVERIFY(pick);
    QVERIFY(!pick->outcome.message);
    QCOMPARE(model.bloodLoss, bloodLoss);
    QCOMPARE(model.remainingVolume, 4900 - bloodLoss);
    QCOMPARE(model.lossClass, lossClass);
    const PickedTexts &picked = pick->outcome.outputs;
    QStringList written;
    // Gathers the six optional texts in the order of the texts column, writing "-" for any left
    // empty, so a missing text shows up in the comparison.
    for (const std::optional<QString> *text : { &picked.lossPercent, &picked.bloodLoss, &picked.lossClass,
             &picked.readouts.systolic, &picked.readouts.heartRate, &picked.readouts.shockIndex })
        written << text->value_or(QStringLiteral("-"));
    QCOMPARE(written, texts);
    QVERIFY(pick->classColour == colour);
    // The picked point is kept as given, with heart rate across and pressure up.
    QCOMPARE(pick->point, QPointF(hr, sbp));
}

void TestShockIndex::zeroValueStopsThePick()
{
    CWaterElectrolits model = manOf70();
    // A zero in either reading gives no pick and leaves the model's index at zero; pointer
    // tracking refuses the same point.
    QVERIFY(!pickShockIndex(model, { 0, 80 }, startingTexts, russian));
    QVERIFY(!pickShockIndex(model, { 120, 0 }, startingTexts, russian));
    QCOMPARE(model.shockIndex, 0.0);
    QVERIFY(!followPointer({ 0, 80 }, russian));
}

void TestShockIndex::estimateWithoutIndexKeepsTheFields()
{
    CWaterElectrolits model = manOf70();
    // With a heart rate of zero, the estimate stores both readings but leaves the loss and the
    // remaining volume at zero.
    model.EstimateBloodLoss(0, 80);
    QCOMPARE(model.heartRate, 0.0);
    QCOMPARE(model.systolic, 80.0);
    QCOMPARE(model.bloodLoss, 0.0);
    QCOMPARE(model.remainingVolume, 0.0);
}

void TestShockIndex::pointerDrawsGuideLinesAndReadouts()
{
    // For 120 over 80, the vertical guide runs from 20 up to the point's pressure and the
    // horizontal one from 20 across to its heart rate; the readouts show 80, 120 and 1,5 with no
    // message.
    const std::optional<GuideLines> lines = followPointer({ 120, 80 }, russian);
    QVERIFY(lines);
    QCOMPARE(lines->vertical, (QList<QPointF> { { 120, 20 }, { 120, 80 } }));
    QCOMPARE(lines->horizontal, (QList<QPointF> { { 20, 80 }, { 120, 80 } }));
    const Readouts &readouts = lines->readouts.outputs;
    QCOMPARE(readouts.systolic.value_or(QString()), QStringLiteral("80"));
    QCOMPARE(readouts.heartRate.value_or(QString()), QStringLiteral("120"));
    QCOMPARE(readouts.shockIndex.value_or(QString()), QStringLiteral("1,5"));
    QVERIFY(!lines->readouts.message);
}

void TestShockIndex::readingRoundsToHundredths()
{
    // Values a hair off whole numbers read as 120 and 80 once rounded to hundredths.
    const ChartReading reading = readingAt(119.99999997, 80.0000004);
    QCOMPARE(reading.heartRate, 120.0);
    QCOMPARE(reading.systolic, 80.0);
}

Q_DECLARE_METATYPE(TypedPointField)

void TestShockIndex::typedPoint_data()
{
    QTest::addColumn<QString>("heartRate");
    QTest::addColumn<QString>("systolic");
    QTest::addColumn<double>("readHeartRate"); // 0: refused
    QTest::addColumn<double>("readSystolic");
    QTest::addColumn<TypedPointField>("fault");

    // The fault column is compared only on refused rows.
    const auto none = TypedPointField::HeartRate;
    // Heart rate is accepted from 70 to 140 and pressure from 30 to 130, both ends included; 69.9
    // and 140.01 are refused.
    QTest::newRow("a point inside") << "112"
                                    << "95" << 112.0 << 95.0 << none;
    QTest::newRow("the axes' lower ends") << "70"
                                          << "30" << 70.0 << 30.0 << none;
    QTest::newRow("the axes' upper ends") << "140"
                                          << "130" << 140.0 << 130.0 << none;
    // Typed text is read to hundredths, so 112.346 becomes 112.35, and only the leading number
    // counts, so 112.5.3 reads as 112.5.
    QTest::newRow("read to hundredths, as a click") << "112.346"
                                                    << "95.004" << 112.35 << 95.0 << none;
    QTest::newRow("the rest after a number is ignored") << "112.5.3"
                                                        << "95" << 112.5 << 95.0 << none;
    QTest::newRow("heart rate below its axis") << "69.9"
                                               << "95" << 0.0 << 0.0 << TypedPointField::HeartRate;
    QTest::newRow("heart rate above its axis") << "140.01"
                                               << "95" << 0.0 << 0.0 << TypedPointField::HeartRate;
    QTest::newRow("pressure below its axis") << "112"
                                             << "29.99" << 0.0 << 0.0 << TypedPointField::Systolic;
    QTest::newRow("pressure above its axis") << "112"
                                             << "131" << 0.0 << 0.0 << TypedPointField::Systolic;
    QTest::newRow("no heart rate") << ""
                                   << "95" << 0.0 << 0.0 << TypedPointField::HeartRate;
    QTest::newRow("no number in the pressure") << "112"
                                               << "." << 0.0 << 0.0 << TypedPointField::Systolic;
    // When both fields are out of range, the focus goes to the heart-rate field.
    QTest::newRow("both off: the heart rate first") << "0"
                                                    << "0" << 0.0 << 0.0 << TypedPointField::HeartRate;
}

void TestShockIndex::typedPoint()
{
    QFETCH(QString, heartRate);
    QFETCH(QString, systolic);
    QFETCH(double, readHeartRate);
    QFETCH(double, readSystolic);
    QFETCH(TypedPointField, fault);

    const auto typed = readTypedPoint({ heartRate, systolic });
    // A refused entry gives no values, the common input error message, and focus on the faulty
    // field.
    if (readHeartRate == 0) {
        QVERIFY(!typed.outputs);
        QCOMPARE(typed.message, std::optional(inputErrorMessage()));
        QCOMPARE(typed.focus, std::optional(fault));
        return;
    }
    QVERIFY(!typed.message);
    QVERIFY(typed.outputs);
    QCOMPARE(typed.outputs->heartRate, readHeartRate);
    QCOMPARE(typed.outputs->systolic, readSystolic);
}

QTEST_GUILESS_MAIN(TestShockIndex)
#include "test_shock_index.moc"
