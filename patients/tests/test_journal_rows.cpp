// A journal read as pieces of work: which entries make one row, what a row says of itself, and
// the names its files are offered under.
#include "patients/file_names.h"
#include "patients/journal_rows.h"

#include <QTest>

using patients::JournalEntry;
using patients::JournalFigure;

namespace
{

// An entry described in short: "SOFA/a" is the window SOFA of the opening a at the next
// minute, "SOFA/a!" the same marked erroneous, "SOFA/" one kept before openings were told
// apart, "SOFA/a+" one on the next day.
QList<JournalEntry> entries(const QStringList &described)
{
    // Ids count from 1; each entry takes the current time and then moves it a minute on.
    QList<JournalEntry> made;
    QDateTime time(QDate(2026, 12, 13), QTime(12, 0));
    for (const QString &description : described) {
        QString rest = description;
        JournalEntry entry;
        entry.id = made.size() + 1;
        // "+" is checked before "!", so an entry both marked and on the next day is written
        // "SOFA/a!+"; the day is added before this entry takes its time.
        if (rest.endsWith(u'+')) {
            rest.chop(1);
            time = time.addDays(1);
        }
        if (rest.endsWith(u'!')) {
            rest.chop(1);
            // The mark takes the entry's own time, as UTC, with the fixed reason.
            entry.markedErroneous = time.toUTC();
            entry.markReason = QStringLiteral("опечатка");
        }
        entry.program = QStringLiteral("tavrel");
        entry.window = rest.section(u'/', 0, 0);
        // section from index 1 is the text after "/", empty for "SOFA/".
        entry.opening = rest.section(u'/', 1);
        entry.time = time.toUTC();
        time = time.addSecs(60);
        made << entry;
    }
    return made;
}

} // namespace

class TestJournalRows : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void headline_data();
    void headline();
    void fileNames_data();
    void fileNames();
};

// Each row gives the sizes of the rows journalRows is expected to make, in their order.
void TestJournalRows::rows_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QList<qsizetype>>("rowSizes");

    QTest::newRow("one opening") << QStringList { "SOFA/a", "SOFA/a", "SOFA/a", "SOFA/a" } << QList<qsizetype> { 4 };
    QTest::newRow("two openings") << QStringList { "SOFA/a", "SOFA/a", "SOFA/b", "SOFA/b", "SOFA/b" }
                                  << QList<qsizetype> { 2, 3 };
    QTest::newRow("another window between")
        << QStringList { "SOFA/a", "Glasgow/b", "SOFA/a", "SOFA/a" } << QList<qsizetype> { 1, 1, 2 };
    // Worked: five SOFA/a entries with the third marked give 2, 1, 2: the marked entry stands
    // alone and the next one opens a new row.
    QTest::newRow("a mark inside a group")
        << QStringList { "SOFA/a", "SOFA/a", "SOFA/a!", "SOFA/a", "SOFA/a" } << QList<qsizetype> { 2, 1, 2 };
    QTest::newRow("a mark on the last") << QStringList { "SOFA/a", "SOFA/a", "SOFA/a!" } << QList<qsizetype> { 2, 1 };
    // Entries without an opening never join one another: each is its own row, 1, 1, 1.
    QTest::newRow("kept before openings") << QStringList { "SOFA/", "SOFA/", "SOFA/a" } << QList<qsizetype> { 1, 1, 1 };
    // The day change splits otherwise equal entries: the third is a day later, giving 2, 2.
    QTest::newRow("the next day") << QStringList { "SOFA/a", "SOFA/a", "SOFA/a+", "SOFA/a" }
                                  << QList<qsizetype> { 2, 2 };
    QTest::newRow("none") << QStringList {} << QList<qsizetype> {};
}

void TestJournalRows::rows()
{
    QFETCH(QStringList, entries);
    QFETCH(QList<qsizetype>, rowSizes);
    const QList<JournalEntry> made = ::entries(entries);
    const QList<patients::JournalRow> rows = patients::journalRows(made);
    QList<qsizetype> sizes;
    QList<JournalEntry> again;
    for (const patients::JournalRow &row : rows) {
        sizes << row.entries.size();
        again << row.entries;
    }
    QCOMPARE(sizes, rowSizes);
    QCOMPARE(again, made); // every entry, in its order: nothing dropped
}

// The headline joins the window name with the last entry's key figures and, for more than one
// entry, a count of changes in its Russian plural form: 1 and 21 take "изменение", 2 to 4 and 22
// "изменения", 5, 11 and 112 "изменений".
void TestJournalRows::headline_data()
{
    QTest::addColumn<QList<JournalFigure>>("figures");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("headline");

    const JournalFigure volume { "Рекомендуемый объем инфузии, Объем инфузии", "2460", "мл" };
    const JournalFigure sum { "Сумма баллов", "7", "" };
    const JournalFigure score { "Баллы", "25", "" };
    const JournalFigure death { "Летальность", "40", "%" };
    // A single figure shows its value and unit without its caption; with one entry no count is
    // added.
    QTest::newRow("one figure with its unit") << QList<JournalFigure> { volume } << 1 << "Окно — 2460 мл";
    QTest::newRow("one figure without a unit, four changes")
        << QList<JournalFigure> { sum } << 4 << "Окно — 7 · 4 изменения";
    // With two figures each is given its caption, joined by "; ".
    QTest::newRow("two figures with their captions")
        << QList<JournalFigure> { score, death } << 1 << "Окно — Баллы: 25; Летальность: 40 %";
    // With no figure the window name is followed directly by " · " and the count, without the
    // dash.
    QTest::newRow("no figure") << QList<JournalFigure> {} << 2 << "Окно · 2 изменения";
    QTest::newRow("five changes") << QList<JournalFigure> {} << 5 << "Окно · 5 изменений";
    QTest::newRow("eleven changes") << QList<JournalFigure> {} << 11 << "Окно · 11 изменений";
    QTest::newRow("twenty-one changes") << QList<JournalFigure> {} << 21 << "Окно · 21 изменение";
    QTest::newRow("twenty-two changes") << QList<JournalFigure> {} << 22 << "Окно · 22 изменения";
    QTest::newRow("a hundred and twelve changes") << QList<JournalFigure> {} << 112 << "Окно · 112 изменений";
}

void TestJournalRows::headline()
{
    QFETCH(QList<JournalFigure>, figures);
    QFETCH(int, count);
    QFETCH(QString, headline);
    // Each entry carries only the window name; count is at least 1 in every row, as last() needs.
    patients::JournalRow row;
    for (int i = 0; i < count; ++i) {
        JournalEntry entry;
        entry.window = QStringLiteral("Окно");
        row.entries << entry;
    }
    // The row shows its last state's figures.
    row.entries.last().keyFigures = figures;
    QCOMPARE(patients::rowHeadline(row), headline);
}

// patientFileName builds the case number, what, the date as year-month-day and the suffix; the
// rows show which characters of the number become "_".
void TestJournalRows::fileNames_data()
{
    QTest::addColumn<QString>("caseNumber");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("name");

    QTest::newRow("journal") << "ИБ-1234"
                             << "журнал"
                             << "pdf"
                             << "ИБ-1234 журнал 2026-12-14.pdf";
    QTest::newRow("report") << "ИБ-1234"
                            << "адаптация"
                            << "pdf"
                            << "ИБ-1234 адаптация 2026-12-14.pdf";
    QTest::newRow("slash") << "12/34"
                           << "журнал"
                           << "json"
                           << "12_34 журнал 2026-12-14.json";
    QTest::newRow("colon and backslash") << "ИБ:12\\3"
                                         << "журнал"
                                         << "pdf"
                                         << "ИБ_12_3 журнал 2026-12-14.pdf";
    QTest::newRow("what Windows refuses") << "1*2?3\"4<5>6|7"
                                          << "журнал"
                                          << "pdf"
                                          << "1_2_3_4_5_6_7 журнал 2026-12-14.pdf";
    // The control character becomes "_" and the blanks around the number are trimmed, while the
    // inner blank stays: "ИБ_ 7".
    QTest::newRow("control character and blanks") << QStringLiteral("  ИБ\u0001 7  ") << "журнал"
                                                  << "pdf"
                                                  << "ИБ_ 7 журнал 2026-12-14.pdf";
    // An empty number leaves no leading blank: the name starts with what.
    QTest::newRow("no number") << ""
                               << "журнал"
                               << "pdf"
                               << "журнал 2026-12-14.pdf";
    // An empty suffix gives a name with no dot and no suffix.
    QTest::newRow("for a print dialog, no suffix") << "ИБ/5"
                                                   << "адаптация"
                                                   << ""
                                                   << "ИБ_5 адаптация 2026-12-14";
}

void TestJournalRows::fileNames()
{
    QFETCH(QString, caseNumber);
    QFETCH(QString, what);
    QFETCH(QString, suffix);
    QFETCH(QString, name);
    QCOMPARE(patients::patientFileName(caseNumber, what, QDate(2026, 12, 14), suffix), name);
}

QTEST_APPLESS_MAIN(TestJournalRows)
#include "test_journal_rows.moc"
