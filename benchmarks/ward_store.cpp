// The ward's store on a PostgreSQL server started here: appending a journal entry over the local
// socket and over TLS on the loopback (median of 200 each), reading the list of 10,000 patients
// and finding one patient. Prints each figure with its target and fails over it.

#include "patients/patient_store.h"
#include "testing/postgres_server.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QTest>

#include <algorithm>

using patients::JournalEntry;
using patients::PatientStore;
using testing::PostgresServer;

namespace
{

// The ward database's name, used when the database is made in initTestCase and again in every
// connection URI, so both must agree.
const QString database = QStringLiteral("icu");

void report(const char *what, double ms, double target)
{
    qInfo("%s: %.2f ms (target at most %.0f ms)", what, ms, target);
}

// Appends 200 entries, each stamped with the current UTC time and with its own number in the text,
// and times each append alone; returns the median, or -1 at the first failed append.
double medianAppend(PatientStore &store, const patients::PatientKey &key)
{
    QList<double> times;
    for (int i = 0; i < 200; ++i) {
        JournalEntry made;
        made.time = QDateTime::currentDateTimeUtc();
        made.program = QStringLiteral("tavrel");
        made.window = QStringLiteral("Инфузия без учета предыдущего гидробаланса");
        made.text = QStringLiteral("Инфузия — 13.12.2026 10:05\nМасса тела (кг): 70\nОбъем инфузии (мл): %1\n").arg(i);
        QElapsedTimer timer;
        timer.start();
        // -1 cannot be a time, so the caller tells a failure by a negative median and then shows
        // the store's problem.
        if (!store.appendToJournal(key, made))
            return -1;
        times << timer.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    // With 200 sorted times this is index 100, the upper of the two middle values.
    return times[times.size() / 2];
}

} // namespace

class BenchWardStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void append_data();
    void append();
    void listAndFind();

private:
    PostgresServer m_server;
};

// Skips the whole case when the server programs or the QPSQL driver are missing. The server
// listens on both the socket and TLS so both rows of append can run. The 10,000 patients go in
// through one server-side statement from generate_series, numbered ИБ-1 to ИБ-10000.
void BenchWardStore::initTestCase()
{
    if (PostgresServer::programFolder().isEmpty() || !QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        QSKIP("PostgreSQL 15 or Qt's PostgreSQL driver is not installed (tools/setup.sh installs both)");
    QVERIFY2(m_server.start(PostgresServer::Listen::SocketAndTls), qPrintable(m_server.problem()));
    QVERIFY2(m_server.makeWardDatabase(database, { QStringLiteral("ivanova") }, {}), qPrintable(m_server.problem()));
    QVERIFY2(m_server.psql(QStringLiteral("INSERT INTO patients (case_number, name, search_text) SELECT 'ИБ-' || i, "
                                          "'Пациент ' || i, 'иб-' || i || ' пациент ' || i "
                                          "FROM generate_series(1, 10000) AS i"),
                 database),
        qPrintable(m_server.problem()));
}

// Each row runs append once, over one of the two connection kinds.
void BenchWardStore::append_data()
{
    QTest::addColumn<bool>("tls");
    QTest::newRow("local socket") << false;
    QTest::newRow("TLS on the loopback") << true;
}

void BenchWardStore::append()
{
    QFETCH(bool, tls);
    // Only the TLS URI carries the server's authority file; both connect as the same user to the
    // same database.
    PatientStore store(tls ? m_server.tlsUri(QStringLiteral("ivanova"), database, m_server.authorityFile())
                           : m_server.socketUri(QStringLiteral("ivanova"), database));
    // ИБ-1 exists from the fill; its key is what every timed append writes under.
    const std::optional<patients::Patient> patient = store.find(QStringLiteral("ИБ-1"));
    QVERIFY2(patient, qPrintable(store.problem()));
    const double median = medianAppend(store, patient->key());
    QVERIFY2(median >= 0, qPrintable(store.problem()));
    report(tls ? "append over TLS, median of 200" : "append over the socket, median of 200", median, 5);
    QVERIFY(median <= 5);
}

void BenchWardStore::listAndFind()
{
    PatientStore store(m_server.socketUri(QStringLiteral("ivanova"), database));
    QVERIFY(store.open());
    QElapsedTimer timer;
    timer.start();
    // The list and the find are timed separately, each against its own target.
    const QList<patients::Patient> patients = store.list();
    const double listed = timer.nsecsElapsed() / 1e6;
    QCOMPARE(patients.size(), 10000);
    timer.restart();
    // ИБ-5000 lies in the middle of the filled numbers.
    const std::optional<patients::Patient> found = store.find(QStringLiteral("ИБ-5000"));
    const double chosen = timer.nsecsElapsed() / 1e6;
    QVERIFY(found);
    report("the list of 10,000 patients read", listed, 150);
    report("a patient found by number", chosen, 30);
    QVERIFY(listed <= 150);
    QVERIFY(chosen <= 30);
}

// No widgets are made here, only stores, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(BenchWardStore)
#include "ward_store.moc"
