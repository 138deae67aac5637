// The ward's store on a PostgreSQL server the test starts itself: what its schema lets each
// role do, even with SQL typed by hand; who wrote a row and when, as the server fills them in;
// and the connection: over the socket, over TCP with a verified certificate only, to the
// second host of a failover URI, and to a server that is not there.

#include "patients/patient_store.h"
#include "patients/store_choice.h"
#include "patients/ward_connection.h"
#include "testing/postgres_server.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using testing::PostgresServer;

namespace
{

// Exercises the ward store against PostgreSQL servers run by testing::PostgresServer. In
// initTestCase, m_server gets the ward database with two doctor roles, one administrator role and
// a role in neither group, and most slots reuse it. Some rows run raw SQL as a chosen role through
// psql(). Others open the file's Connection, which goes through chooseStore and
// openWardConnection, and others drive PatientStore. Data rows share the server's state in the
// order they are listed. Slots needing extra setup do it once behind a function-local static flag,
// and serverStoppedDuringUse runs a server of its own so stopping it leaves m_server up.
const QString database = QStringLiteral("icu");

// A connection of the test's own, closed and removed when it goes.
class Connection
{
public:
    // Each instance takes its own connection name from the counter, so two Connections alive at
    // once, as in authorAndTimeFromTheServer, are separate entries in QSqlDatabase's registry.
    // When chooseStore reports a problem nothing is opened and isOpen() stays false.
    explicit Connection(const QString &uri)
        : m_name(QStringLiteral("ward-test-%1").arg(++s_count))
    {
        const patients::StoreChoice choice = patients::chooseStore(uri);
        m_problem = choice.problem;
        if (m_problem.isEmpty())
            m_open = patients::openWardConnection(choice, m_name, m_problem);
    }
    ~Connection()
    {
        // The contains() guard covers a refused URI that never registered the name; the handle is
        // closed before its name is removed.
        if (QSqlDatabase::contains(m_name)) {
            QSqlDatabase::database(m_name, false).close();
            QSqlDatabase::removeDatabase(m_name);
        }
    }
    bool isOpen() const { return m_open; }
    QString problem() const { return m_problem; }
    // Runs SQL; the server's text of its error when it fails, empty when it succeeds.
    QString run(const QString &sql, QVariantList *row = nullptr)
    {
        // database(m_name, false) looks up the named connection without opening it again.
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        if (!query.exec(sql))
            return query.lastError().databaseText().section(QLatin1Char('\n'), 0, 0).section(QLatin1String(":  "), 1);
        // Only the first result row is read, its columns appended to ROW in order; a failed
        // statement returns above and leaves ROW as it was.
        if (row && query.next()) {
            for (int i = 0; i < query.record().count(); ++i)
                *row << query.value(i);
        }
        return QString();
    }

private:
    // Shared by all instances; inline lets the static be defined inside the class.
    static inline int s_count = 0;
    QString m_name;
    QString m_problem;
    bool m_open = false;
};

} // namespace

class TestWardStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void rolesKeptByTheServer_data();
    void rolesKeptByTheServer();
    void authorAndTimeFromTheServer();
    void tlsVerifiedOrRefused_data();
    void tlsVerifiedOrRefused();
    void failoverToTheSecondHost();
    void serverNotThere();
    void onlyAnAdministratorErases();
    void storeRefusedUntouched_data();
    void storeRefusedUntouched();
    void serverStoppedDuringUse();
    void staleCopyRefused();
    void changesOfAnotherWorkstationNotified();

private:
    // m_server serves most slots; m_tlsServer is started by the first row of tlsVerifiedOrRefused
    // and also listens with TLS.
    PostgresServer m_server;
    PostgresServer m_tlsServer;
};

void TestWardStore::initTestCase()
{
    // Without the server's programs or Qt's QPSQL driver, every slot is skipped rather than
    // failed.
    if (PostgresServer::programFolder().isEmpty())
        QSKIP("PostgreSQL 15's programs are not installed (tools/setup.sh installs postgresql-15)");
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        QSKIP("Qt's PostgreSQL driver is not installed (tools/setup.sh installs libqt6sql6-psql)");
    QVERIFY2(m_server.start(), qPrintable(m_server.problem()));
    // The first list holds the doctor roles and the second the administrator; the visitor role
    // made next belongs to neither, which later rows rely on.
    QVERIFY2(m_server.makeWardDatabase(
                 database, { QStringLiteral("ivanova"), QStringLiteral("petrov") }, { QStringLiteral("head") }),
        qPrintable(m_server.problem()));
    QVERIFY2(m_server.psql(QStringLiteral("CREATE ROLE visitor LOGIN"), database), qPrintable(m_server.problem()));
}

void TestWardStore::rolesKeptByTheServer_data()
{
    QTest::addColumn<QString>("role"); // empty: the database's owner, a superuser
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("refusal"); // empty: done

    const QString doctor = QStringLiteral("ivanova");
    const QString admin = QStringLiteral("head");
    QTest::newRow("a doctor reads") << doctor << "SELECT count(*) FROM journal"
                                    << "";
    QTest::newRow("a doctor enters a patient")
        << doctor << "INSERT INTO patients (case_number, search_text) VALUES ('new', 'new')"
        << "";
    QTest::newRow("a doctor edits a patient") << doctor << "UPDATE patients SET name = 'x' WHERE id = 1"
                                              << "";
    QTest::newRow("a doctor adds a value")
        << doctor << "INSERT INTO measurements (patient_id, quantity, value) VALUES (1, 'weight', 70)"
        << "";
    QTest::newRow("a doctor appends an entry")
        << doctor << "INSERT INTO journal (patient_id, program, \"window\", text) VALUES (1, 'p', 'w', 't')"
        << "";
    QTest::newRow("a doctor marks an entry with a reason")
        << doctor << "UPDATE journal SET marked_erroneous = now(), mark_reason = 'wrong' WHERE id = 2"
        << "";
    // Depends on the row before it, which marked entry 2; marking that entry a second time is
    // refused.
    QTest::newRow("a doctor marks an entry again")
        << doctor << "UPDATE journal SET marked_erroneous = now(), mark_reason = 'again' WHERE id = 2"
        << "marked once";
    // A reason made of a single space counts as no reason.
    QTest::newRow("a doctor marks without a reason")
        << doctor << "UPDATE journal SET marked_erroneous = now(), mark_reason = ' ' WHERE id = 1"
        << "with a reason";
    // From here the doctor rows are refused by privileges: a doctor can't rewrite or delete
    // entries or values, erase a patient, or change the admission time or schema version.
    QTest::newRow("a doctor rewrites an entry") << doctor << "UPDATE journal SET text = 'other' WHERE id = 1"
                                                << "permission denied";
    QTest::newRow("a doctor deletes an entry") << doctor << "DELETE FROM journal WHERE id = 1"
                                               << "permission denied";
    QTest::newRow("a doctor empties the journal") << doctor << "TRUNCATE journal"
                                                  << "permission denied";
    QTest::newRow("a doctor rewrites a value") << doctor << "UPDATE measurements SET value = 1"
                                               << "permission denied";
    QTest::newRow("a doctor erases a patient") << doctor << "DELETE FROM patients WHERE id = 1"
                                               << "permission denied";
    QTest::newRow("a doctor backdates an admission")
        << doctor << "UPDATE patients SET admitted = '2000-01-01' WHERE id = 1"
        << "permission denied";
    QTest::newRow("a doctor changes the schema's version") << doctor << "UPDATE store_schema SET version = 99"
                                                           << "permission denied";
    // visitor can log in but is in no ward group, so even reading is refused.
    QTest::newRow("a role of no group reads") << "visitor"
                                              << "SELECT count(*) FROM patients"
                                              << "permission denied";
    // The administrator can erase a patient, as a later row shows, but can't delete an entry on
    // its own.
    QTest::newRow("an administrator deletes an entry") << admin << "DELETE FROM journal WHERE id = 1"
                                                       << "permission denied";
    // The owner is a superuser, so privileges don't stop it; these three refusals come from the
    // schema itself, each with its own wording.
    QTest::newRow("the owner deletes an entry") << ""
                                                << "DELETE FROM journal WHERE id = 1"
                                                << "go only with their patient";
    QTest::newRow("the owner rewrites an entry") << ""
                                                 << "UPDATE journal SET text = 'other' WHERE id = 1"
                                                 << "kept as written";
    QTest::newRow("the owner empties the journal") << ""
                                                   << "TRUNCATE journal"
                                                   << "never emptied";
    // Listed after every row that uses patient 1; the slot then checks that none of that patient's
    // journal entries or measurements remain.
    QTest::newRow("an administrator erases a patient, values and journal with it")
        << admin << "DELETE FROM patients WHERE id = 1"
        << "";
    // Both rows go in one statement, so the unique case number refuses the statement as a whole.
    QTest::newRow("a case number twice")
        << doctor << "INSERT INTO patients (case_number, search_text) VALUES ('twice', ''), ('twice', '')"
        << "duplicate key";
}

void TestWardStore::rolesKeptByTheServer()
{
    QFETCH(QString, role);
    QFETCH(QString, sql);
    QFETCH(QString, refusal);
    // Each row starts from one patient (id 1) with a value and two entries (ids 1 and 2).
    static bool made = false;
    if (!made) {
        QVERIFY2(m_server.psql(QStringLiteral("INSERT INTO patients (case_number, search_text) VALUES ('1', '1');"
                                              "INSERT INTO journal (patient_id, program, \"window\", text) VALUES "
                                              "(1, 'p', 'w', 'one'), (1, 'p', 'w', 'two');"),
                     database, QStringLiteral("petrov")),
            qPrintable(m_server.problem()));
        made = true;
    }
    const bool done = m_server.psql(sql, database, role);
    if (refusal.isEmpty()) {
        QVERIFY2(done, qPrintable(m_server.problem()));
    } else {
        QVERIFY(!done);
        // The refusal column need only appear somewhere in the server's message.
        QVERIFY2(m_server.problem().contains(refusal), qPrintable(m_server.problem()));
    }
    // The erase row is picked by its tag. The count runs as the owner, so privileges hide nothing,
    // and a total of 0 means the delete took with it the value added by an earlier row and all of
    // patient 1's entries.
    if (QByteArray(QTest::currentDataTag()).startsWith("an administrator erases")) {
        QString left;
        QVERIFY(m_server.psql(
            QStringLiteral("SELECT (SELECT count(*) FROM journal WHERE patient_id = 1) + (SELECT count(*) FROM "
                           "measurements WHERE patient_id = 1)"),
            database, QString(), &left));
        QCOMPARE(left, QStringLiteral("0"));
    }
}

void TestWardStore::authorAndTimeFromTheServer()
{
    // Over the server's socket, as the second doctor role.
    Connection doctor(m_server.socketUri(QStringLiteral("petrov"), database));
    QVERIFY2(doctor.isOpen(), qPrintable(doctor.problem()));
    QVariantList patient;
    // The client supplies admitted, updated_by and row_version, and RETURNING shows the server
    // replaced them: admitted within the last hour, updated_by the session's role, row_version 1.
    QCOMPARE(doctor.run(QStringLiteral("INSERT INTO patients (case_number, search_text, admitted, updated_by, "
                                       "row_version) VALUES ('by server', '', '2000-01-01', 'someone', 42) "
                                       "RETURNING id, admitted > now() - interval '1 hour', updated_by, row_version"),
                 &patient),
        QString());
    // mid(1) skips the generated id, which is kept separately for the later statements.
    QCOMPARE(patient.mid(1), QVariantList({ true, QStringLiteral("petrov"), 1 }));
    const QString id = patient.value(0).toString();
    QVariantList row;
    // On a new entry the server sets author and written itself and clears the marked_erroneous
    // given at insert.
    QCOMPARE(doctor.run(QStringLiteral("INSERT INTO journal (patient_id, program, \"window\", text, author, written, "
                                       "marked_erroneous) VALUES (%1, 'p', 'w', 't', 'someone', '2000-01-01', "
                                       "'2000-01-01') RETURNING author, written > now() - interval '1 hour', "
                                       "marked_erroneous IS NULL")
                            .arg(id),
                 &row),
        QString());
    QCOMPARE(row, QVariantList({ QStringLiteral("petrov"), true, true }));
    row.clear();
    // A value's author and taken are replaced the same way.
    QCOMPARE(doctor.run(QStringLiteral("INSERT INTO measurements (patient_id, quantity, value, author, taken) VALUES "
                                       "(%1, 'weight', 70, 'someone', '2000-01-01') RETURNING author, "
                                       "taken > now() - interval '1 hour'")
                            .arg(id),
                 &row),
        QString());
    QCOMPARE(row, QVariantList({ QStringLiteral("petrov"), true }));
    row.clear();
    // A second role, so the one who marks or edits can be told apart from the patient's creator.
    Connection other(m_server.socketUri(QStringLiteral("ivanova"), database));
    QVERIFY2(other.isOpen(), qPrintable(other.problem()));
    // Naming marked_by in the update is refused for the whole statement, and ROW stays empty.
    QCOMPARE(other.run(QStringLiteral("UPDATE journal SET mark_reason = 'wrong', marked_erroneous = '2000-01-01', "
                                      "marked_by = 'someone' WHERE patient_id = %1 "
                                      "RETURNING marked_by, marked_erroneous > now() - interval '1 hour'")
                           .arg(id),
                 &row),
        QStringLiteral("permission denied for table journal"));
    // Without marked_by the mark goes through, and the server records the marking role and the
    // current time instead of the given date.
    QCOMPARE(other.run(QStringLiteral("UPDATE journal SET mark_reason = 'wrong', marked_erroneous = '2000-01-01' "
                                      "WHERE patient_id = %1 RETURNING marked_by, "
                                      "marked_erroneous > now() - interval '1 hour'")
                           .arg(id),
                 &row),
        QString());
    QCOMPARE(row, QVariantList({ QStringLiteral("ivanova"), true }));
    row.clear();
    // updated_by can't be set by the client either.
    QCOMPARE(other.run(QStringLiteral("UPDATE patients SET name = 'x', updated_by = 'someone' WHERE id = %1 "
                                      "RETURNING updated_by, row_version")
                           .arg(id),
                 &row),
        QStringLiteral("permission denied for table patients"));
    // A plain edit: updated_by becomes the editing role and row_version goes from 1 to 2.
    QCOMPARE(
        other.run(
            QStringLiteral("UPDATE patients SET name = 'x' WHERE id = %1 RETURNING updated_by, row_version").arg(id),
            &row),
        QString());
    QCOMPARE(row, QVariantList({ QStringLiteral("ivanova"), 2 }));
}

void TestWardStore::tlsVerifiedOrRefused_data()
{
    QTest::addColumn<QString>("authority"); // ca: the server's, other: another, none: sslmode=disable
    QTest::addColumn<QString>("refusal"); // empty: connected

    QTest::newRow("the server's authority") << "ca"
                                            << "";
    QTest::newRow("another authority") << "other"
                                       << "certificate verify failed";
    QTest::newRow("TCP without TLS, refused before anything is sent") << "none"
                                                                      << "sslmode=disable";
    // require encrypts without checking the certificate and is refused like disable.
    QTest::newRow("TLS without verifying the server") << "require"
                                                      << "sslmode=require";
}

void TestWardStore::tlsVerifiedOrRefused()
{
    QFETCH(QString, authority);
    QFETCH(QString, refusal);
    // Started once, on the first row, with one doctor role in its database.
    static bool started = false;
    if (!started) {
        QVERIFY2(m_tlsServer.start(PostgresServer::Listen::SocketAndTls), qPrintable(m_tlsServer.problem()));
        QVERIFY2(m_tlsServer.makeWardDatabase(database, { QStringLiteral("ivanova") }, {}),
            qPrintable(m_tlsServer.problem()));
        started = true;
    }
    // tlsUri gives a URI with sslmode=verify-full and an authority file; the "other" row passes a
    // different authority, so verifying the server's certificate fails.
    QString uri = m_tlsServer.tlsUri(QStringLiteral("ivanova"), database,
        authority == QLatin1String("other") ? m_tlsServer.otherAuthorityFile() : m_tlsServer.authorityFile());
    // For the none and require rows only the mode in the URI is swapped; host, user and authority
    // file stay as they were.
    if (authority == QLatin1String("none") || authority == QLatin1String("require"))
        uri.replace(QLatin1String("sslmode=verify-full"),
            QStringLiteral("sslmode=%1").arg(authority == QLatin1String("none") ? "disable" : "require"));
    Connection connection(uri);
    if (refusal.isEmpty()) {
        QVERIFY2(connection.isOpen(), qPrintable(connection.problem()));
        QVariantList row;
        // pg_stat_ssl for this backend shows whether the session really is encrypted.
        QCOMPARE(connection.run(QStringLiteral("SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()"), &row),
            QString());
        QCOMPARE(row, QVariantList({ true }));
        return;
    }
    QVERIFY(!connection.isOpen());
    QVERIFY2(connection.problem().contains(refusal), qPrintable(connection.problem()));
    // Each refusal also names the TCP address, so the message says which server was meant.
    QVERIFY2(connection.problem().contains(QLatin1String("127.0.0.1")), qPrintable(connection.problem()));
}

void TestWardStore::failoverToTheSecondHost()
{
    // The first host: a socket folder where no server listens.
    QTemporaryDir empty;
    // Both hosts use the server's port, since a socket's file name carries the port.
    const QString port = QString::number(m_server.port());
    // Socket folders are percent-encoded to stand as hosts in the URI;
    // target_session_attrs=read-write lets libpq go on to a host that takes writes.
    const QString uri = QStringLiteral("postgresql://ivanova@") + QUrl::toPercentEncoding(empty.path())
        + QLatin1Char(':') + port + QLatin1Char(',') + QUrl::toPercentEncoding(m_server.socketFolder())
        + QLatin1Char(':') + port + QLatin1Char('/') + database + QStringLiteral("?target_session_attrs=read-write");
    Connection connection(uri);
    // The empty folder has no server, so opening can succeed only through the second host;
    // session_user confirms the login role.
    QVERIFY2(connection.isOpen(), qPrintable(connection.problem()));
    QVariantList row;
    QCOMPARE(connection.run(QStringLiteral("SELECT session_user"), &row), QString());
    QCOMPARE(row, QVariantList({ QStringLiteral("ivanova") }));
}

void TestWardStore::serverNotThere()
{
    QTemporaryDir empty;
    // No port in the URI, so libpq looks for the default-port socket file that the check below
    // expects in the message.
    Connection connection(
        QStringLiteral("postgresql://%1/icu").arg(QString::fromLatin1(QUrl::toPercentEncoding(empty.path()))));
    QVERIFY(!connection.isOpen());
    // Which server, and libpq's reason.
    QVERIFY2(connection.problem().startsWith(
                 QStringLiteral("Сервер картотеки отделения «%1, база icu» недоступен: ").arg(empty.path())),
        qPrintable(connection.problem()));
    QVERIFY2(connection.problem().contains(empty.path() + QStringLiteral("/.s.PGSQL.5432")),
        qPrintable(connection.problem()));
}

void TestWardStore::onlyAnAdministratorErases()
{
    // add() is called here without an explicit open().
    patients::PatientStore doctor(m_server.socketUri(QStringLiteral("ivanova"), database));
    patients::PatientData data;
    data.caseNumber = QStringLiteral("to erase");
    QVERIFY2(doctor.add(data), qPrintable(doctor.problem()));
    const patients::PatientKey key = doctor.find(data.caseNumber)->key();
    // The doctor's erase fails with a fixed message naming the administrators' group, and find()
    // shows the patient is still there.
    QVERIFY(!doctor.erase(key));
    QCOMPARE(doctor.problem(),
        QStringLiteral("Удалить пациента из картотеки отделения может только администратор "
                       "(группа icu_admin); ничего не изменено."));
    QVERIFY(doctor.find(key));

    patients::PatientStore admin(m_server.socketUri(QStringLiteral("head"), database));
    // A separate store as the administrator erases the same key; the doctor's store then finds
    // nothing and leaves problem() empty, so a missing patient is not reported as a failure.
    QVERIFY2(admin.erase(key), qPrintable(admin.problem()));
    QVERIFY(!doctor.find(key));
    QCOMPARE(doctor.problem(), QString());
}

void TestWardStore::storeRefusedUntouched_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("saying");

    QTest::newRow("a role of neither group")
        << "visitor" << database
        << "у вашей роли на сервере нет доступа к ней. Администратор даёт доступ, включая "
           "роль в группу icu_doctor.";
    // The server's default postgres database, which has none of the ward's tables.
    QTest::newRow("a database without the ward's schema")
        << "ivanova"
        << "postgres"
        << "— не картотека отделения: в ней нет её схемы (ward-store.sql). Она оставлена как есть.";
    // Uses the database the slot makes once, with its schema version raised above what the program
    // knows.
    QTest::newRow("a store of a newer version")
        << "ivanova"
        << "newer"
        << "версии 6, эта программа знает версию 5; картотека оставлена как есть. Обновите программу или "
           "схему картотеки.";
}

void TestWardStore::storeRefusedUntouched()
{
    QFETCH(QString, role);
    // QFETCH declares a local named database that hides the file's constant, so the URI below uses
    // this row's database.
    QFETCH(QString, database);
    QFETCH(QString, saying);
    // Made once: a ward database with no roles, then its version raised to 6.
    static bool made = false;
    if (!made) {
        QVERIFY2(m_server.makeWardDatabase(QStringLiteral("newer"), {}, {}), qPrintable(m_server.problem()));
        QVERIFY2(m_server.psql(QStringLiteral("UPDATE store_schema SET version = 6"), QStringLiteral("newer")),
            qPrintable(m_server.problem()));
        made = true;
    }
    patients::PatientStore store(m_server.socketUri(role, database));
    // Opening fails for every row; only the end of each message is compared, since the start names
    // the server and database.
    QVERIFY(!store.open());
    QVERIFY2(store.problem().endsWith(saying), qPrintable(store.problem()));
    patients::PatientData data;
    data.caseNumber = QStringLiteral("not written");
    // A refused store writes nothing: add() fails as well.
    QVERIFY(!store.add(data));
    QString version;
    // Read as the owner; still 6 after any row means the store left the newer schema as it found
    // it.
    QVERIFY(m_server.psql(QStringLiteral("SELECT version FROM store_schema"), QStringLiteral("newer"), {}, &version));
    QCOMPARE(version, QStringLiteral("6"));
}

void TestWardStore::serverStoppedDuringUse()
{
    // A server of its own, so stopping it leaves m_server for the other slots.
    PostgresServer server;
    QVERIFY2(server.start(), qPrintable(server.problem()));
    QVERIFY2(server.makeWardDatabase(database, { QStringLiteral("ivanova") }, {}), qPrintable(server.problem()));
    patients::PatientStore store(server.socketUri(QStringLiteral("ivanova"), database));
    patients::PatientData data;
    data.caseNumber = QStringLiteral("1");
    QVERIFY2(store.add(data), qPrintable(store.problem()));
    const patients::PatientKey key = store.find(data.caseNumber)->key();
    // kept is committed before the stop and must come back after the restart.
    patients::JournalEntry kept;
    kept.program = QStringLiteral("tavrel");
    kept.window = QStringLiteral("Окно");
    kept.text = QStringLiteral("записано\n");
    QVERIFY2(store.appendToJournal(key, kept), qPrintable(store.problem()));

    // With the server stopped, appending lost must fail; the message names the socket folder and
    // database and ends by saying nothing was saved.
    server.stop();
    patients::JournalEntry lost = kept;
    lost.text = QStringLiteral("не записано\n");
    QVERIFY(!store.appendToJournal(key, lost));
    QVERIFY2(store.problem().startsWith(QStringLiteral("Связь с сервером картотеки отделения «%1, база icu» потеряна: ")
                                            .arg(server.socketFolder())),
        qPrintable(store.problem()));
    QVERIFY2(store.problem().endsWith(QStringLiteral("Ничего не сохранено.")), qPrintable(store.problem()));
    // While the server is away each use says so, and nothing waits beyond the connection's timeout.
    QVERIFY(!store.find(key));
    QVERIFY2(store.problem().contains(QStringLiteral("недоступен")), qPrintable(store.problem()));

    // Back again, the store connects anew and holds what was committed, and only that.
    QVERIFY2(server.restart(), qPrintable(server.problem()));
    // journal() works again after the restart and clears problem(); the single entry it returns
    // shows lost never reached the server, and its author is the role that wrote it.
    const QList<patients::JournalEntry> journal = store.journal(key.id);
    QCOMPARE(store.problem(), QString());
    QCOMPARE(journal.size(), 1);
    QCOMPARE(journal.constFirst().text, kept.text);
    QCOMPARE(journal.constFirst().author, QStringLiteral("ivanova"));
}

void TestWardStore::staleCopyRefused()
{
    // Two stores as two roles stand for two workstations working on one patient.
    patients::PatientStore here(m_server.socketUri(QStringLiteral("ivanova"), database));
    patients::PatientStore there(m_server.socketUri(QStringLiteral("petrov"), database));
    patients::PatientData data;
    data.caseNumber = QStringLiteral("two workstations");
    data.name = QStringLiteral("Иванов");
    data.age = 50;
    QVERIFY2(here.add(data), qPrintable(here.problem()));
    // Both copies are read before either store changes anything.
    const patients::Patient copyHere = *here.find(data.caseNumber);
    const patients::Patient copyThere = *there.find(data.caseNumber);

    // Values alone change no row of the patient: a copy read before stays current.
    patients::PatientData values = copyThere.data();
    values.value(patients::Quantity::Mass) = 80;
    QVERIFY2(there.update(copyThere.key(), values), qPrintable(there.problem()));
    patients::PatientData older = copyHere.data();
    older.age = 51;
    older.value(patients::Quantity::Mass) = 80;
    // This copy was read before the other store's value change, yet the update is accepted: age
    // becomes 51, and mass 80 matches what the other store saved.
    QVERIFY2(here.update(copyHere.key(), older), qPrintable(here.problem()));
    // Stays false after an accepted update.
    QVERIFY(!here.changedElsewhere());

    // A change of the name there; here the copy is stale and writes nothing over it.
    const patients::Patient current = *there.find(data.caseNumber);
    patients::PatientData renamed = current.data();
    renamed.name = QStringLiteral("Петров");
    QVERIFY2(there.update(current.key(), renamed), qPrintable(there.problem()));
    // stale is built from current, the copy read before the rename, so it still carries the old
    // name.
    patients::PatientData stale = current.data();
    stale.height = 180;
    // Refused because the copy is out of date, and nothing of stale is written.
    QVERIFY(!here.update(current.key(), stale));
    QVERIFY(here.changedElsewhere());
    // The message names the other role, and the expected text lists the name and height fields.
    QVERIFY2(here.problem().startsWith(QStringLiteral("Данные пациента изменены на другой рабочей станции (petrov, ")),
        qPrintable(here.problem()));
    QVERIFY2(
        here.problem().contains(QStringLiteral("в картотеке теперь другие Ф.И.О., рост.")), qPrintable(here.problem()));
    // What the store holds after the refusal: the new name, height still unset, age 51 and mass 80
    // from before.
    const patients::Patient after = *here.find(current.id);
    QCOMPARE(after.name, QStringLiteral("Петров"));
    QCOMPARE(after.height, std::nullopt);
    QCOMPARE(after.age, std::optional<int>(51));
    QCOMPARE(after.value(patients::Quantity::Mass)->value, 80.0);

    // From the current copy it is written.
    patients::PatientData fresh = after.data();
    fresh.height = 180;
    QVERIFY2(here.update(after.key(), fresh), qPrintable(here.problem()));
    QCOMPARE(here.find(current.id)->height, std::optional<double>(180));
}

// What one workstation saves reaches the other's store as the server's notice, without reading
// any table, while the other only waits for events.
void TestWardStore::changesOfAnotherWorkstationNotified()
{
    // Two stores as two roles; second never queries a table until the end and only watches its
    // change mark.
    patients::PatientStore first(m_server.socketUri(QStringLiteral("ivanova"), database));
    patients::PatientStore second(m_server.socketUri(QStringLiteral("petrov"), database));
    QCOMPARE(second.changeMark(), std::nullopt); // never opened for watching
    QVERIFY2(first.open(), qPrintable(first.problem()));
    QVERIFY2(second.open(), qPrintable(second.problem()));
    // Opening starts the watch and sets the mark to 0.
    QCOMPARE(second.changeMark(), std::optional<qint64>(0));

    patients::PatientData data;
    data.caseNumber = QStringLiteral("notified");
    data.value(patients::Quantity::Haemoglobin) = 98;
    QVERIFY2(first.add(data), qPrintable(first.problem()));
    // QTRY_VERIFY_WITH_TIMEOUT runs the event loop for up to 1000 ms, letting the server's notice
    // reach second while nothing is read on it.
    QTRY_VERIFY_WITH_TIMEOUT(second.changeMark().value_or(0) > 0, 1000);

    // The mark after the add, so the wait below needs the update to raise it again.
    const std::optional<qint64> seen = second.changeMark();
    const std::optional<patients::Patient> patient = first.find(data.caseNumber);
    QVERIFY(patient);
    data.value(patients::Quantity::Haemoglobin) = 92;
    QVERIFY2(first.update(patient->key(), data), qPrintable(first.problem()));
    // Comparing optionals: any value is greater than nullopt, and here both are set, so this waits
    // for a mark above the one seen.
    QTRY_VERIFY_WITH_TIMEOUT(second.changeMark() > seen, 1000);
    // Only now does second read the patient, and it gets the updated 92.
    const std::optional<patients::Patient> seenBySecond = second.find(data.caseNumber);
    QVERIFY(seenBySecond && seenBySecond->value(patients::Quantity::Haemoglobin));
    QCOMPARE(seenBySecond->value(patients::Quantity::Haemoglobin)->value, 92.0);
}

QTEST_GUILESS_MAIN(TestWardStore)
#include "test_ward_store.moc"
