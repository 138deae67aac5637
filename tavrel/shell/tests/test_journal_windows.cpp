#include "patients/windows/journal_record.h"
#include "shell/calculator_window.h"
#include "shell/journal_windows.h"

#include <QApplication>
#include <QTest>

// The windows an entry of the journal opens again: each title of the table is the title the
// journal names its window by, an open window is the one opened again, and a title of no
// window of the main menu opens none.
class TestJournalWindows : public QObject
{
    Q_OBJECT

private slots:
    void eachTitleOpensItsWindow_data();
    void eachTitleOpensItsWindow();
    void otherTitlesOpenNone();
};

void TestJournalWindows::eachTitleOpensItsWindow_data()
{
    QTest::addColumn<QString>("title");
    for (const JournalWindowOpening &window : journalWindowOpenings())
        QTest::newRow(qPrintable(window.title)) << window.title;
}

void TestJournalWindows::eachTitleOpensItsWindow()
{
    QFETCH(QString, title);
    const patients::WindowReopener reopener = journalReopener();
    QWidget *window = reopener.open(title);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(patients::ownTitleOf(window), title);
    QCOMPARE(reopener.open(title), window);
    QVERIFY(!reopener.holdsTypedInputs(window));
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestJournalWindows::otherTitlesOpenNone()
{
    const patients::WindowReopener reopener = journalReopener();
    QCOMPARE(reopener.open(QStringLiteral("Журнал расчетов")), nullptr);
    QCOMPARE(reopener.open(QString()), nullptr);
}

QTEST_MAIN(TestJournalWindows)
#include "test_journal_windows.moc"
