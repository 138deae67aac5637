#include "scores/mean_arterial_pressure.h"
#include "test_support.h"

#include <QLocale>
#include <QTest>

class TestMeanArterialPressure : public QObject
{
    Q_OBJECT

private slots:
    void meanOfSystolicAndDiastolic_data();
    void meanOfSystolicAndDiastolic();
    void pressureBeyondSingleRangeShowsNoValue();
};

void TestMeanArterialPressure::meanOfSystolicAndDiastolic_data()
{
    QTest::addColumn<QString>("systolic");
    QTest::addColumn<QString>("diastolic");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("pressure");

    const QLocale russian = TestSupport::russian();
    QTest::newRow("120 over 80") << "120"
                                 << "80" << russian << "93,33334";
    QTest::newRow("100 over 70") << "100"
                                 << "70" << russian << "80";
    QTest::newRow("both boxes cancelled") << ""
                                          << "" << russian << "0";
    QTest::newRow("diastolic cancelled") << "120"
                                         << "" << russian << "40";
    QTest::newRow("decimal comma") << "120,5"
                                   << "80" << russian << "93,5";
    QTest::newRow("point under English settings") << "120"
                                                  << "80" << QLocale(QLocale::English) << "93.33334";
}

void TestMeanArterialPressure::meanOfSystolicAndDiastolic()
{
    QFETCH(QString, systolic);
    QFETCH(QString, diastolic);
    QFETCH(QLocale, locale);
    QFETCH(QString, pressure);

    const auto outcome = meanArterialPressure(systolic, diastolic, locale);
    QCOMPARE(outcome.outputs.pressure.value_or(QStringLiteral("<none>")), pressure);
    QVERIFY(!outcome.message);
}

void TestMeanArterialPressure::pressureBeyondSingleRangeShowsNoValue()
{
    const auto outcome = meanArterialPressure("1e39", "80", TestSupport::russian());
    QCOMPARE(outcome.outputs.pressure.value_or(QStringLiteral("<none>")), QString());
    QCOMPARE(TestSupport::messageLine(outcome.message), TestSupport::computationFaultLine());
}

QTEST_GUILESS_MAIN(TestMeanArterialPressure)
#include "test_mean_arterial_pressure.moc"
