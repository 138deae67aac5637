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
    void answerThatReadsAsZeroAsksForBoth_data();
    void answerThatReadsAsZeroAsksForBoth();
    void cancelledBoxChangesNothing();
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
    const auto outcome = meanArterialPressure(QStringLiteral("1e39"), QStringLiteral("80"), TestSupport::russian());
    QCOMPARE(outcome.outputs.pressure.value_or(QStringLiteral("<none>")), QString());
    QCOMPARE(TestSupport::messageLine(outcome.message), TestSupport::computationFaultLine());
}

// An answer that reads as 0 would put a mean of a third of the other pressure in the field.
void TestMeanArterialPressure::answerThatReadsAsZeroAsksForBoth_data()
{
    QTest::addColumn<QString>("systolic");
    QTest::addColumn<QString>("diastolic");

    for (const auto &[kind, text] : TestSupport::textsReadAsZero()) {
        QTest::addRow("systolic %s", qPrintable(kind)) << text << "80";
        QTest::addRow("diastolic %s", qPrintable(kind)) << "120" << text;
    }
}

void TestMeanArterialPressure::answerThatReadsAsZeroAsksForBoth()
{
    QFETCH(QString, systolic);
    QFETCH(QString, diastolic);

    const auto outcome = meanArterialPressure(systolic, diastolic, TestSupport::russian());
    QVERIFY(!outcome.outputs.pressure);
    QCOMPARE(TestSupport::messageLine(outcome.message),
        TestSupport::missingChoiceLine(QStringLiteral("Введите систолическое и диастолическое АД!")));
}

void TestMeanArterialPressure::cancelledBoxChangesNothing()
{
    const QLocale russian = TestSupport::russian();
    for (const auto &[systolic, diastolic] :
        { std::pair<std::optional<QString>, std::optional<QString>> { std::nullopt, QStringLiteral("80") },
            { QStringLiteral("120"), std::nullopt }, { QString(), std::nullopt } }) {
        const auto outcome = meanArterialPressure(systolic, diastolic, russian);
        QVERIFY(!outcome.outputs.pressure);
        QVERIFY(!outcome.message);
    }
}

QTEST_GUILESS_MAIN(TestMeanArterialPressure)
#include "test_mean_arterial_pressure.moc"
