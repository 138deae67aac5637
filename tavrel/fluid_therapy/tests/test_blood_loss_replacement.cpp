/*
 * Checks BloodLossReplacement, which splits the volume that replaces a blood loss into blood
 * products, colloids and crystalloids by band. The bands are bounded at 200 ml and at the body
 * mass times 10, 20, 30 and 35. Each data row gives a mass, a loss and the four expected parts.
 * bands() computes them through a C-locale Calc and compares their texts, and a separate case
 * expects CalcFault when a threshold is beyond single range.
 */
#include "fluid_therapy/blood_loss_replacement.h"
#include "shell/calc.h"
#include "shell/numeric_rules.h"

#include <QTest>

class TestBloodLossReplacement : public QObject
{
    Q_OBJECT

private slots:
    void bands_data();
    void bands();
    void unshowableThresholdIsAFault();
};

void TestBloodLossReplacement::bands_data()
{
    QTest::addColumn<float>("mass");
    QTest::addColumn<float>("loss");
    // Total, blood products, colloids, crystalloids: the stored singles, written in full.
    QTest::addColumn<QStringList>("parts");

    // At 70 kg the bounds are 700, 1400, 2100 and 2450 ml. In band 1 the whole loss is replaced
    // with crystalloids.
    QTest::newRow("band 1: 150 ml") << 70.0f << 150.0f << QStringList { "150", "0", "0", "150" };
    QTest::newRow("band 1 up to 200 ml") << 70.0f << 200.0f << QStringList { "200", "0", "0", "200" };
    QTest::newRow("no loss") << 70.0f << 0.0f << QStringList { "0", "0", "0", "0" };
    QTest::newRow("band 2 over 200 ml") << 70.0f << 201.0f << QStringList { "201", "0", "100.5", "100.5" };
    QTest::newRow("band 2: 500 ml") << 70.0f << 500.0f << QStringList { "500", "0", "250", "250" };
    QTest::newRow("band 2 up to W x 10") << 70.0f << 700.0f << QStringList { "700", "0", "350", "350" };
    // From band 3 the total exceeds the loss. Here 701 × 1.3 gives 911.3, held as a single, so its
    // text carries the float's tail. Half goes to blood products and a quarter each to colloids
    // and crystalloids.
    QTest::newRow("band 3 over W x 10") << 70.0f << 701.0f
                                        << QStringList { "911.299987792969", "455.649993896484", "227.824996948242",
                                               "227.824996948242" };
    QTest::newRow("band 3: 1000 ml") << 70.0f << 1000.0f << QStringList { "1300", "650", "325", "325" };
    QTest::newRow("band 3 up to W x 20") << 70.0f << 1400.0f << QStringList { "1820", "910", "455", "455" };
    // Band 4 replaces 1.5 times the loss, split 0.4, 0.3 and 0.3, so 2100 gives 3150, 1260, 945
    // and 945.
    QTest::newRow("band 4 over W x 20") << 70.0f << 1401.0f
                                        << QStringList { "2101.5", "840.599975585938", "630.450012207031",
                                               "630.450012207031" };
    QTest::newRow("band 4 up to W x 30") << 70.0f << 2100.0f << QStringList { "3150", "1260", "945", "945" };
    // Band 5 doubles the loss and uses the same split as band 4.
    QTest::newRow("band 5 over W x 30") << 70.0f << 2101.0f
                                        << QStringList { "4202", "1680.80004882813", "1260.59997558594",
                                               "1260.59997558594" };
    QTest::newRow("band 5 up to W x 35") << 70.0f << 2450.0f << QStringList { "4900", "1960", "1470", "1470" };
    // Band 6 replaces 2.5 times the loss, and the blood products equal the loss itself: 2451 of
    // 6127.5.
    QTest::newRow("band 6 over W x 35") << 70.0f << 2451.0f << QStringList { "6127.5", "2451", "1838.25", "1838.25" };
    QTest::newRow("band 6: 2600 ml") << 70.0f << 2600.0f << QStringList { "6500", "2600", "1950", "1950" };
    // W x 10 = 2001.99997 is rounded to 2002 before the comparison.
    QTest::newRow("threshold rounded to single keeps band 2")
        << ToSingle(200.2) << 2002.0f << QStringList { "2002", "0", "1001", "1001" };
    // At 10 kg the W × 10 bound is 100 ml, so 150 ml lies above it and takes band 3, giving 195 =
    // 150 × 1.3, even though it is under 200 ml.
    QTest::newRow("under 20 kg: band 3 overrides band 1")
        << 10.0f << 150.0f << QStringList { "195", "97.5", "48.75", "48.75" };
    QTest::newRow("under 20 kg: W x 10 stays in band 1") << 10.0f << 100.0f << QStringList { "100", "0", "0", "100" };
    // With mass 0 every bound is 0, so any positive loss lies above W × 35.
    QTest::newRow("no mass: any loss in band 6") << 0.0f << 150.0f << QStringList { "375", "150", "112.5", "112.5" };
    QTest::newRow("no mass, no loss: band 1") << 0.0f << 0.0f << QStringList { "0", "0", "0", "0" };
}

void TestBloodLossReplacement::bands()
{
    QFETCH(float, mass);
    QFETCH(float, loss);
    QFETCH(QStringList, parts);

    // The C locale writes a point as the decimal separator, which matches the expected texts.
    const QLocale c = QLocale::c();
    const ReplacementParts replacement = BloodLossReplacement(Calc(c), mass, loss);
    const QStringList actual { DoubleText(replacement.total, c), DoubleText(replacement.bloodProducts, c),
        DoubleText(replacement.colloids, c), DoubleText(replacement.crystalloids, c) };
    QCOMPARE(actual, parts);
}

void TestBloodLossReplacement::unshowableThresholdIsAFault()
{
    // W x 10 beyond single range: the threshold itself cannot be held.
    QVERIFY_THROWS_EXCEPTION(CalcFault, BloodLossReplacement(Calc(QLocale::c()), 1e38f, 500.0f));
}

QTEST_GUILESS_MAIN(TestBloodLossReplacement)
#include "test_blood_loss_replacement.moc"
