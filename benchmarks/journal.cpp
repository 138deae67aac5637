// The journal's speed on this machine's disk: appending an entry (median of 200), opening and
// scrolling a journal of 10,000 entries and a stay of 100,000 (the time and memory its window
// takes to open, a scroll, the stay read from the store to JSON), a day of 200 entries to PDF;
// and the memory a stay of 100,000 entries takes written to JSON. Prints each figure with its
// target and fails over it.

#include "patients/journal_export.h"
#include "patients/patient_session.h"
#include "patients/windows/journal_print.h"
#include "patients/windows/journal_window.h"
#include "testing/temporary_patients.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>
#include <sys/resource.h>
#include <unistd.h>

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

// The process's resident memory now, in MB.
double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? pages[1].toDouble() * double(::sysconf(_SC_PAGESIZE)) / (1024 * 1024) : 0;
}

// COUNT entries on the patient's journal, one every five minutes, in pieces of work of three
// entries each, filled in one transaction: the speed of the filling is not what is measured.
bool fill(PatientSession &session, int count)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(session.store().file());
        if (!db.open())
            return false;
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("BEGIN")))
            return false;
        query.prepare(QStringLiteral("INSERT INTO journal (patient_id, written, program, window, text, opening, "
                                     "key_figures, inputs) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        const QDateTime start(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);
        for (int i = 0; i < count; ++i) {
            const JournalEntry made = entry(start.addSecs(qint64(i) * 300), i);
            query.addBindValue(session.currentId());
            query.addBindValue(made.time.toString(Qt::ISODateWithMs));
            query.addBindValue(made.program);
            query.addBindValue(made.window);
            query.addBindValue(made.text);
            query.addBindValue(QStringLiteral("opening-%1").arg(i / 3));
            query.addBindValue(
                QStringLiteral("[{\"caption\":\"Объем инфузии\",\"unit\":\"мл\",\"value\":\"%1\"}]").arg(3000 + i % 3));
            query.addBindValue(QStringLiteral("[{\"control\":\"Text1\",\"text\":\"40\"},"
                                              "{\"control\":\"Text2\",\"text\":\"70\"},"
                                              "{\"control\":\"Text3\",\"text\":\"%1\"}]")
                                   .arg(i));
            if (!query.exec())
                return false;
        }
        if (!QSqlQuery(db).exec(QStringLiteral("COMMIT")))
            return false;
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    return true;
}

// Scrolls LIST from its top to the bottom of what it holds in 10 steps, painting each, as a
// doctor's drag of the scroll bar does: the list reads more as its bottom comes into view.
void scrollThrough(QListView *list)
{
    for (int step = 0; step <= 10; ++step) {
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum() * step / 10);
        list->repaint();
        QCoreApplication::processEvents();
    }
    list->setCurrentIndex(list->model()->index(list->model()->rowCount() - 1, 0));
    QCoreApplication::processEvents();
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
    void longStay();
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
    QVERIFY(fill(session(), 10000));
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
    auto *list = window.findChild<QListView *>(QStringLiteral("journalEntries"));
    QVERIFY(list->model()->rowCount() > 0);
    timer.restart();
    scrollThrough(list);
    const double scrolled = timer.nsecsElapsed() / 1e6;
    report("10,000 entries: the window open", opened, 100);
    report("10,000 entries: scrolled top to bottom of what the list holds in 10 steps", scrolled, 100);
    QVERIFY(opened <= 100);
    QVERIFY(scrolled <= 100);
}

// A stay of 100,000 entries: the window opens at once, as it reads what the list shows; the
// stay goes to JSON read from one query, one entry at a time.
void BenchJournal::longStay()
{
    constexpr int count = 100000;
    QVERIFY(fill(session(), count));
    QElapsedTimer timer;
    timer.start();
    session().store().journalWindows(session().currentId());
    qInfo("100,000 entries: the programs and windows of the stay read: %.2f ms", timer.nsecsElapsed() / 1e6);
    const double before = residentMegabytes();
    timer.restart();
    {
        patients::JournalWindow window(session());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const double opened = timer.nsecsElapsed() / 1e6;
        // The whole process with the window open, the store's cache included.
        const double held = residentMegabytes();
        auto *list = window.findChild<QListView *>(QStringLiteral("journalEntries"));
        QVERIFY(list->model()->rowCount() > 0);
        timer.restart();
        scrollThrough(list);
        const double scrolled = timer.nsecsElapsed() / 1e6;
        report("100,000 entries: the window open", opened, 300);
        qInfo("100,000 entries: the window open: %.1f MB held by the program (target at most 64 MB), %.1f MB more "
              "than before it",
            held, held - before);
        report("100,000 entries: scrolled top to bottom of what the list holds in 10 steps", scrolled, 100);
        QVERIFY(opened <= 300);
        QVERIFY(held <= 64);
        QVERIFY(scrolled <= 100);
    }
    const double beforeExport = residentMegabytes();
    timer.restart();
    QFile out(m_patients->filePath(QStringLiteral("stay.json")));
    QVERIFY(out.open(QIODevice::WriteOnly));
    const auto next = session().store().readJournal(
        session().currentId(), QDateTime(), QDateTime(), patients::PatientStore::Order::NewestFirst);
    QVERIFY(next);
    double peak = 0;
    qint64 read = 0;
    QVERIFY(patients::writeJournalJson(out, QStringLiteral("ИБ-1"), QString(), [&]() {
        if (++read % 10000 == 0)
            peak = std::max(peak, residentMegabytes() - beforeExport);
        return next();
    }));
    out.close();
    const double exported = timer.nsecsElapsed() / 1e6;
    qInfo("100,000 entries: the stay from the store to JSON: %.0f ms, %.1f MB in the file, %.1f MB more memory "
          "(target at most 64 MB)",
        exported, double(out.size()) / 1e6, peak);
    QCOMPARE(read, qint64(count) + 1);
    QVERIFY(peak <= 64);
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
