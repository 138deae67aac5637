// The journal's speed on this machine's disk: appending an entry (median of 200), opening and
// scrolling a journal of 10,000 entries, a day of 200 entries to PDF; and the memory a stay of
// 100,000 entries takes written to JSON. Prints each figure with its target and fails over it.

#include "patients/journal_export.h"
#include "patients/patient_session.h"
#include "patients/windows/journal_print.h"
#include "patients/windows/journal_window.h"
#include "testing/temporary_patients.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>
#include <sys/resource.h>

using patients::JournalEntry;
using patients::PatientSession;

namespace
{

JournalEntry entry(const QDateTime &time, int i)
{
    JournalEntry made;
    made.time = time;
    made.program = QStringLiteral("tavrel");
    made.window = QStringLiteral("Инфузия без учета предыдущего гидробаланса");
    made.text
        = QStringLiteral("Инфузия без учета предыдущего гидробаланса — 13.12.2026 10:05\nВозраст (полных лет): 40\n"
                         "Масса тела (кг): 70\nПрогноз потерь по дренажам (мл\\сут): %1\n"
                         "Физиологические константы, Физ.потребность в жидкости (мл\\сут): 2100\n"
                         "Рекомендуемый объем инфузии, Объем инфузии (мл): 3030\n")
              .arg(i);
    return made;
}

void report(const char *what, double ms, double target)
{
    qInfo("%s: %.2f ms (target at most %.0f ms)", what, ms, target);
}

} // namespace

class BenchJournal : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void append();
    void openAndScroll();
    void dayToPdf();
    void stayToJsonMemory();

private:
    PatientSession &session() { return m_patients->session(); }

    std::unique_ptr<testing::TemporaryPatients> m_patients;
};

void BenchJournal::init()
{
    m_patients = std::make_unique<testing::TemporaryPatients>();
    QVERIFY(m_patients->addAndChoose(QStringLiteral("ИБ-1")));
}

void BenchJournal::cleanup()
{
    m_patients.reset();
}

void BenchJournal::append()
{
    QList<double> times;
    const QDateTime start = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < 200; ++i) {
        JournalEntry made = entry(start.addSecs(i), i);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(session().appendToJournal(made));
        times << timer.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    report("append, median of 200", median, 5);
    QVERIFY(median <= 5);
}

void BenchJournal::openAndScroll()
{
    {
        // Filled in one transaction: the speed of the filling is not what is measured.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(session().store().file());
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("BEGIN")));
        query.prepare(
            QStringLiteral("INSERT INTO journal (patient_id, written, program, window, text) VALUES (?, ?, ?, ?, ?)"));
        const QDateTime start(QDate(2026, 11, 1), QTime(8, 0), Qt::UTC);
        for (int i = 0; i < 10000; ++i) {
            const JournalEntry made = entry(start.addSecs(i * 300), i);
            query.addBindValue(session().currentId());
            query.addBindValue(made.time.toString(Qt::ISODateWithMs));
            query.addBindValue(made.program);
            query.addBindValue(made.window);
            query.addBindValue(made.text);
            QVERIFY(query.exec());
        }
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("COMMIT")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));

    QElapsedTimer timer;
    timer.start();
    const qsizetype read = session().store().journal(session().currentId()).size();
    qInfo("10,000 entries: read from the store with their texts: %.2f ms", timer.nsecsElapsed() / 1e6);
    QCOMPARE(read, 10000);
    timer.restart();
    session().store().journal(session().currentId(), patients::PatientStore::Texts::Without);
    qInfo("10,000 entries: read from the store without their texts: %.2f ms", timer.nsecsElapsed() / 1e6);
    timer.restart();
    patients::JournalWindow window(session());
    qInfo("10,000 entries: the window made: %.2f ms", timer.nsecsElapsed() / 1e6);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const double opened = timer.nsecsElapsed() / 1e6;
    auto *list = window.findChild<QListWidget *>(QStringLiteral("journalEntries"));
    QVERIFY(list->count() > 10000);
    timer.restart();
    for (int step = 0; step <= 10; ++step) {
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum() * step / 10);
        list->repaint();
    }
    list->setCurrentRow(list->count() - 1);
    QCoreApplication::processEvents();
    const double scrolled = timer.nsecsElapsed() / 1e6;
    report("10,000 entries: the window open", opened, 100);
    report("10,000 entries: scrolled top to bottom in 10 steps", scrolled, 100);
    QVERIFY(opened <= 100);
    QVERIFY(scrolled <= 100);
}

void BenchJournal::dayToPdf()
{
    QList<JournalEntry> day;
    const QDateTime start(QDate(2026, 12, 13), QTime(0, 30));
    for (int i = 0; i < 200; ++i)
        day << entry(start.addSecs(i * 60).toUTC(), i);
    QElapsedTimer timer;
    timer.start();
    QVERIFY(patients::writeJournalDayPdf(m_patients->filePath(QStringLiteral("day.pdf")),
        { QStringLiteral("ИБ-1"), QString(), QDate(2026, 12, 13) }, day, QLocale()));
    const double ms = timer.nsecsElapsed() / 1e6;
    report("a day of 200 entries to PDF", ms, 1000);
    QVERIFY(ms <= 1000);
}

// The peak of the process's resident memory in MB: what the export adds to it is what it took.
double peakMegabytes()
{
    struct rusage usage {
    };
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

void BenchJournal::stayToJsonMemory()
{
    constexpr int count = 100000;
    const double before = peakMegabytes();
    const QDateTime start(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);
    int made = 0;
    QFile out(m_patients->filePath(QStringLiteral("stay.json")));
    QVERIFY(out.open(QIODevice::WriteOnly));
    QVERIFY(patients::writeJournalJson(out, QStringLiteral("ИБ-1"), QString(), [&]() -> std::optional<JournalEntry> {
        if (made == count)
            return std::nullopt;
        JournalEntry next = entry(start.addSecs(qint64(made) * 300), made);
        next.id = ++made;
        return next;
    }));
    out.close();
    const double added = peakMegabytes() - before;
    qInfo("a stay of %d entries to JSON: %.1f MB in the file, %.1f MB more memory at the peak (target at most 50 MB)",
        count, double(out.size()) / 1e6, added);
    QVERIFY(out.size() > 100 * qint64(count));
    QVERIFY(added <= 50);
}

QTEST_MAIN(BenchJournal)
#include "journal.moc"
