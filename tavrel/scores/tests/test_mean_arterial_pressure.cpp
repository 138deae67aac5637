/*
 * Tests without a GUI the mean-pressure helper and the interval matching that helpers share.
 * meanArterialPressure takes two answers and a locale; either answer may be absent when its box
 * was cancelled. It returns an optional pressure text and an optional message, with the mean
 * worked out as systolic plus twice the diastolic, over three. intervalWarning compares a list
 * item with a shown value, rounded to a whole number, and gives the warning text when the item
 * does not hold it. itemHolding returns the single item of a list that holds a value, or nothing.
 */
#include "scores/mean_arterial_pressure.h"
#include "scores/score_table.h"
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
    void intervalAgainstTheHelpersValue_data();
    void intervalAgainstTheHelpersValue();
    void itemHoldingTheHelpersValue_data();
    void itemHoldingTheHelpersValue();
};

void TestMeanArterialPressure::meanOfSystolicAndDiastolic_data()
{
    QTest::addColumn<QString>("systolic");
    QTest::addColumn<QString>("diastolic");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("pressure");

    const QLocale russian = test_support::russian();
    // (120 + 2 × 80) / 3 is written to seven significant digits, and single-precision rounding
    // makes the last digit 4.
    QTest::newRow("120 over 80") << "120"
                                 << "80" << russian << "93,33334";
    QTest::newRow("100 over 70") << "100"
                                 << "70" << russian << "80";
    // The comma reads as the decimal mark under Russian settings: (120.5 + 160) / 3 = 93.5.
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
    // 1e39 is beyond the range of a single-precision float, so the pressure is written as empty
    // text rather than left absent, and the computation fault line is reported.
    const auto outcome = meanArterialPressure(QStringLiteral("1e39"), QStringLiteral("80"), test_support::russian());
    QCOMPARE(outcome.outputs.pressure.value_or(QStringLiteral("<none>")), QString());
    QCOMPARE(test_support::messageLine(outcome.message), test_support::computationFaultLine());
}

// An answer that reads as 0 would put a mean of a third of the other pressure in the field.
void TestMeanArterialPressure::answerThatReadsAsZeroAsksForBoth_data()
{
    QTest::addColumn<QString>("systolic");
    QTest::addColumn<QString>("diastolic");

    // Each text that reads as zero is tried once as the systolic answer and once as the diastolic.
    for (const auto &[kind, text] : test_support::textsReadAsZero()) {
        QTest::addRow("systolic %s", qPrintable(kind)) << text << "80";
        QTest::addRow("diastolic %s", qPrintable(kind)) << "120" << text;
    }
}

void TestMeanArterialPressure::answerThatReadsAsZeroAsksForBoth()
{
    QFETCH(QString, systolic);
    QFETCH(QString, diastolic);

    const auto outcome = meanArterialPressure(systolic, diastolic, test_support::russian());
    // No pressure is written at all, and the message asks for both pressures.
    QVERIFY(!outcome.outputs.pressure);
    QCOMPARE(test_support::messageLine(outcome.message),
        test_support::missingChoiceLine(QStringLiteral("Введите систолическое и диастолическое АД!")));
}

void TestMeanArterialPressure::cancelledBoxChangesNothing()
{
    const QLocale russian = test_support::russian();
    // nullopt stands for a cancelled box; even beside an empty systolic answer, the cancellation
    // wins and no message is given.
    for (const auto &[systolic, diastolic] :
        { std::pair<std::optional<QString>, std::optional<QString>> { std::nullopt, QStringLiteral("80") },
            { QStringLiteral("120"), std::nullopt }, { QString(), std::nullopt } }) {
        const auto outcome = meanArterialPressure(systolic, diastolic, russian);
        QVERIFY(!outcome.outputs.pressure);
        QVERIFY(!outcome.message);
    }
}

// The value a helper fills in beside a list against the interval picked in that list.
void TestMeanArterialPressure::intervalAgainstTheHelpersValue_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("warning");

    const QString outside = QStringLiteral("Выбранный интервал не содержит рассчитанное значение ");
    QTest::newRow("63,33 beside 70-109") << "70-109"
                                         << "63,33" << outside + "63,33";
    QTest::newRow("63,33 beside 50-69") << "50-69"
                                        << "63,33"
                                        << "";
    // The value is rounded to a whole number before matching, so 69,6 becomes 70, which 70-109
    // holds.
    QTest::newRow("69,6 counts as 70") << "70-109"
                                       << "69,6"
                                       << "";
    QTest::newRow("69,4 counts as 69") << "70-109"
                                       << "69,4" << outside + "69,4";
    QTest::newRow("<=49 holds 49,4") << "<=49"
                                     << "49,4"
                                     << "";
    // 49,5 rounds up to 50, which lies outside <=49; in the same way 159,5 becomes 160 inside
    // >=160, and 199,5 becomes 200 outside <200.
    QTest::newRow("<=49 does not hold 49,5") << "<=49"
                                             << "49,5" << outside + "49,5";
    QTest::newRow(">=160 holds 159,5") << ">=160"
                                       << "159,5"
                                       << "";
    QTest::newRow("<200 does not hold 199,5") << "<200"
                                              << "199,5" << outside + "199,5";
    QTest::newRow("(A-a) 216,5 beside 200-349") << "200-349"
                                                << "216,5"
                                                << "";
    QTest::newRow("SOFA >=70 beside 63,33") << ">=70"
                                            << "63,33" << outside + "63,33";
    // Words after the bound do not stop the item from reading as the interval <70.
    QTest::newRow("SOFA <70 with its words") << "<70 без инотропов"
                                             << "63,33"
                                             << "";
    // An item naming no interval never warns.
    QTest::newRow("a drug names no interval") << "добутамин в любой дозе"
                                              << "63,33"
                                              << "";
    QTest::newRow("a typed number is an interval of one") << "150"
                                                          << "63,33" << outside + "63,33";
    // With no value shown yet, there is nothing to warn about.
    QTest::newRow("no value yet") << "70-109"
                                  << ""
                                  << "";
}

void TestMeanArterialPressure::intervalAgainstTheHelpersValue()
{
    QFETCH(QString, item);
    QFETCH(QString, shown);
    QFETCH(QString, warning);
    QCOMPARE(intervalWarning(item, shown, test_support::russian()).value_or(QString()), warning);
}

// The item a list that the doctor has not touched takes for a helper's value.
void TestMeanArterialPressure::itemHoldingTheHelpersValue_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("item");

    const QStringList pressure { "<=49", "50-69", "70-109", "110-129", "130-159", ">=160" };
    const QStringList difference { "<200", "200-349", "350-499", ">=500" };
    const QStringList coma { "15", "13-14", "10-12", "6-9", "3-5" };
    QTest::newRow("63,33 in 50-69") << pressure << "63,33"
                                    << "50-69";
    // The same rounding applies here, so 69,6 picks 70-109 rather than 50-69.
    QTest::newRow("69,6 counts as 70") << pressure << "69,6"
                                       << "70-109";
    QTest::newRow("49,4 in <=49") << pressure << "49,4"
                                  << "<=49";
    QTest::newRow("a mean of 0 in <=49") << pressure << "0"
                                         << "<=49";
    QTest::newRow("160 in >=160") << pressure << "160"
                                  << ">=160";
    QTest::newRow("(A-a) 14,73 in <200") << difference << "14,73"
                                         << "<200";
    // 199,5 rounds to 200, which falls in 200-349.
    QTest::newRow("(A-a) 199,5 in 200-349") << difference << "199,5"
                                            << "200-349";
    // A negative value still falls in the open-ended <200.
    QTest::newRow("(A-a) below zero in <200") << difference << "-40"
                                              << "<200";
    QTest::newRow("Glasgow 15") << coma << "15"
                                << "15";
    QTest::newRow("Glasgow 13") << coma << "13"
                                << "13-14";
    QTest::newRow("Glasgow 9") << coma << "9"
                               << "6-9";
    QTest::newRow("Glasgow 3") << coma << "3"
                               << "3-5";
    QTest::newRow("no value yet") << pressure << ""
                                  << "";
    // A value that no item holds gives no item.
    QTest::newRow("no item holds it") << coma << "2"
                                      << "";
    // When two items both hold 63, none is chosen rather than the first.
    QTest::newRow("two items hold it") << QStringList { "50-69", "<70 без инотропов" } << "63"
                                       << "";
    QTest::newRow("items that name no interval") << QStringList { "нет", "есть" } << "63"
                                                 << "";
}

void TestMeanArterialPressure::itemHoldingTheHelpersValue()
{
    QFETCH(QStringList, items);
    QFETCH(QString, shown);
    QFETCH(QString, item);
    QCOMPARE(itemHolding(items, shown, test_support::russian()).value_or(QString()), item);
}

QTEST_GUILESS_MAIN(TestMeanArterialPressure)
#include "test_mean_arterial_pressure.moc"
