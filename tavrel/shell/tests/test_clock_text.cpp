/*
 * Checks clockTexts, which turns one moment into a time text and a date text for a given locale.
 * Each data row pairs a locale and a moment with both expected texts, and clock() compares the two
 * fields of the returned ClockTexts.
 */
#include "shell/clock_text.h"
#include "test_support.h"

#include <QTest>

class TestClockText : public QObject
{
    Q_OBJECT

private slots:
    void clock_data();
    void clock();
};

void TestClockText::clock_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("date");

    const QLocale russian = test_support::russian();
    // The hour is not padded ("9:05:07", and "0:00:05" at midnight), but minutes, seconds, day and
    // month always keep two digits.
    QTest::newRow("russian morning") << russian << QDateTime(QDate(2005, 6, 29), QTime(9, 5, 7)) << "9:05:07"
                                     << "29.06.2005";
    QTest::newRow("russian evening") << russian << QDateTime(QDate(2026, 12, 1), QTime(23, 59, 0)) << "23:59:00"
                                     << "01.12.2026";
    QTest::newRow("russian midnight") << russian << QDateTime(QDate(2026, 1, 1), QTime(0, 0, 5)) << "0:00:05"
                                      << "01.01.2026";
    // Other settings keep their own order and separators, always with seconds.
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("german") << german << QDateTime(QDate(2005, 6, 29), QTime(9, 5, 7)) << "9:05:07"
                            << "29.06.05";
    // The time zone goes with its blanks, whatever follows it.
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    // 21:05:07 is expected as "9:05:07 PM", so this locale's twelve-hour clock is kept and the
    // seconds go in before the marker.
    QTest::newRow("american") << american << QDateTime(QDate(2005, 6, 29), QTime(21, 5, 7)) << "9:05:07 PM"
                              << "6/29/05";
}

void TestClockText::clock()
{
    QFETCH(QLocale, locale);
    QFETCH(QDateTime, moment);
    QFETCH(QString, time);
    QFETCH(QString, date);
    const ClockTexts texts = clockTexts(moment, locale);
    QCOMPARE(texts.time, time);
    QCOMPARE(texts.date, date);
}

// No widgets are made, so a main without a full GUI application is enough.
QTEST_GUILESS_MAIN(TestClockText)
#include "test_clock_text.moc"
