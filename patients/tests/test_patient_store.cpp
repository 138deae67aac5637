// The patient store: where and how its file is made, its schema's versions, damaged and newer
// stores, what it keeps of a patient and of its journal, and two programs writing at once. Run
// with "--writer FILE PREFIX COUNT" it is the second program: it adds COUNT patients to FILE and
// exits; with "--journal-writer FILE NUMBER COUNT" it appends COUNT entries to the journal of
// the patient NUMBER; with "--open FILE" it opens the store in FILE, saying why it cannot. With
// "--ward" the tables run against the ward's store on a PostgreSQL server the test starts (each
// test function on a database of its own), the tests of a file of one user skipped.

#include "patients/patient_session.h"
#include "patients/patient_store.h"
#include "testing/postgres_server.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using patients::JournalEntry;
using patients::Patient;
using patients::PatientData;
using patients::PatientEntry;
using patients::PatientStore;
using patients::Quantity;
using patients::Sex;

// Runs every table either on a file of one user's own in a fresh temporary folder or, when ward is
// true, on a database of its own on the started PostgreSQL server; main sets the choice once from
// "--ward".
class TestPatientStore : public QObject
{
    Q_OBJECT

public:
    explicit TestPatientStore(bool ward)
        : m_ward(ward)
    {
    }

private slots:
    void initTestCase();
    void init();

    void fileModes_data();
    void fileModes();
    void openedOnFirstUse();
    void foldersMadePrivate_data();
    void foldersMadePrivate();
    void placeRefusedUntouched_data();
    void placeRefusedUntouched();
    void migration_data();
    void migration();
    void damagedSetAside_data();
    void damagedSetAside();
    void otherVersionLeftAlone_data();
    void otherVersionLeftAlone();
    void foreignDatabaseLeftAlone_data();
    void foreignDatabaseLeftAlone();
    void setAsideNoticeOnStandardError();
    void failuresNamedInRussian_data();
    void failuresNamedInRussian();
    void lookAlikeNumbersAreOne_data();
    void lookAlikeNumbersAreOne();
    void boundParameters_data();
    void boundParameters();
    void entryReading_data();
    void entryReading();
    void valuesKeepTheirHistory();
    void duplicateNumberStoresNothing();
    void listSearchAndDischarge_data();
    void listSearchAndDischarge();
    void eraseLeavesNoTrace();
    void eraseWithAReaderFinishesLater_data();
    void eraseWithAReaderFinishesLater();
    void twoProcessesWriting();
    void goneOrRenumberedPatientGetsNothing_data();
    void goneOrRenumberedPatientGetsNothing();
    void sessionLeavesAGonePatient();
    void journalKeepsEntries();
    void journalEntriesCannotBeChanged();
    void journalTextWithoutControls_data();
    void journalTextWithoutControls();
    void journalFaultWritesNothing();
    void twoProcessesAppendingToJournal();

private:
    // A name inside the test function's temporary folder, which init makes anew for each function.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // The store of the test function: a file in its folder, or its database on the server, as the
    // ward's administrator; as ROLE, a doctor, on the server.
    QString storeName() const
    {
        return m_ward ? storeAs(QStringLiteral("head")) : path(QStringLiteral("patients.sqlite"));
    }
    // In the file run every role shares the one file, so ROLE only matters on the server, where
    // socketUri names the role and the function's database.
    QString storeAs(const QString &role) const
    {
        return m_ward ? m_server.socketUri(role, m_database) : path(QStringLiteral("patients.sqlite"));
    }
    // Whether TIME is the time a change was written at by the store's clock CLOCK; the ward's
    // server writes its own time, whatever the program's clock says.
    bool writtenAt(const QDateTime &time, const QDateTime &clock) const
    {
        // Worked: on the server any time within 600 s of now counts; on a file the store takes the
        // clock set with setClock, so the time must equal it exactly.
        return m_ward ? qAbs(time.secsTo(QDateTime::currentDateTimeUtc())) < 600 : time == clock;
    }
    // The rows TABLE of the store holds; -1 when they cannot be counted.
    int countOf(const QString &table);

    const bool m_ward;
    // Replaced by init for each test function; the folder goes with its files when replaced.
    std::unique_ptr<QTemporaryDir> m_dir;
    testing::PostgresServer m_server;
    // store_1, store_2, ..., one per test function, named by init.
    QString m_database;
};

// Why a test runs on a file of one user alone.
#define FILE_STORE_ONLY()                                                                                              \
    if (m_ward)                                                                                                        \
    QSKIP("what a file of one user's own does; the ward's server keeps its files itself")

namespace
{

// Permission bits including the set-id and sticky bits, following a link; -1 when stat fails, as
// for a file that is not there.
int modeOf(const QString &file)
{
    struct stat status {
    };
    if (::stat(QFile::encodeName(file).constData(), &status) != 0)
        return -1;
    return int(status.st_mode & 07777);
}

// Empty when the file cannot be opened, so a missing file and an empty one look alike here.
QByteArray contents(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Only number and name are set; every value stays empty.
PatientData patient(const QString &number, const QString &name = QString())
{
    PatientData data;
    data.caseNumber = number;
    data.name = name;
    return data;
}

// A bare database in FILE, for making stores of other versions than this program's.
struct RawDatabase {
    // Every RawDatabase uses the one Qt connection name "raw", so two of them cannot be alive at
    // once.
    explicit RawDatabase(const QString &file)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(file);
        db.open();
    }
    // The inner scope drops the QSqlDatabase handle before removeDatabase, which Qt needs for
    // removing a connection no longer in use.
    ~RawDatabase()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(QStringLiteral("raw"), false);
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    }
    // false: fetching the connection does not open it again.
    QSqlDatabase db() const { return QSqlDatabase::database(QStringLiteral("raw"), false); }
    bool exec(const QString &statement) const
    {
        QSqlQuery query(db());
        return query.exec(statement);
    }
};

// Each patient is added with mass 50 + i and then updated to 51 + i, so the store keeps two mass
// values for each; the exit code is 1 at the first refusal.
int writer(const QString &file, const QString &prefix, int count)
{
    PatientStore store(file);
    for (int i = 0; i < count; ++i) {
        PatientData data = patient(prefix + QString::number(i));
        data.value(Quantity::Mass) = 50 + i;
        if (!store.add(data))
            return 1;
        data.value(Quantity::Mass) = 51 + i;
        if (!store.update(store.find(data.caseNumber)->key(), data))
            return 1;
    }
    return 0;
}

// An entry with time, window and text from program "tavrel"; id, opening and the rest keep their
// defaults.
JournalEntry entry(const QDateTime &time, const QString &window, const QString &text)
{
    JournalEntry made;
    made.time = time;
    made.program = QStringLiteral("tavrel");
    made.window = window;
    made.text = text;
    return made;
}

// Appends COUNT entries whose texts are 0 to COUNT - 1 to the patient with case number NUMBER; 1
// when the patient is not found or any append fails.
int journalWriter(const QString &file, const QString &number, int count)
{
    PatientStore store(file);
    const std::optional<Patient> found = store.find(number);
    if (!found)
        return 1;
    for (int i = 0; i < count; ++i) {
        JournalEntry made = entry(QDateTime::currentDateTimeUtc(), QStringLiteral("Окно"), QString::number(i));
        if (!store.appendToJournal(found->key(), made))
            return 1;
    }
    return 0;
}

// Counts over a raw connection to the file, beside whatever connection a store holds.
int countOfFile(const QString &file, const QString &table)
{
    RawDatabase raw(file);
    QSqlQuery count(raw.db());
    // The table's name is the test's own constant.
    if (!count.exec(QStringLiteral("SELECT count(*) FROM %1").arg(table)) || !count.next())
        return -1;
    return count.value(0).toInt();
}

} // namespace

// On the server the count is read through the server's psql on the function's database, its
// printed result parsed as an integer.
int TestPatientStore::countOf(const QString &table)
{
    if (!m_ward)
        return countOfFile(storeName(), table);
    QString count;
    // The table's name is the test's own constant.
    if (!m_server.psql(QStringLiteral("SELECT count(*) FROM %1").arg(table), m_database, QString(), &count))
        return -1;
    return count.toInt();
}

// Only the ward run needs a server: it is started once for the whole test, and the run is skipped
// rather than failed when PostgreSQL 15 or Qt's QPSQL driver is absent.
void TestPatientStore::initTestCase()
{
    if (!m_ward)
        return;
    if (testing::PostgresServer::programFolder().isEmpty())
        QSKIP("PostgreSQL 15's programs are not installed (tools/setup.sh installs postgresql-15)");
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        QSKIP("Qt's PostgreSQL driver is not installed (tools/setup.sh installs libqt6sql6-psql)");
    QVERIFY2(m_server.start(), qPrintable(m_server.problem()));
    // The roles are the server's, made once; each test function has a database of its own.
    QVERIFY2(m_server.makeWardDatabase(QStringLiteral("roles"), { QStringLiteral("ivanova"), QStringLiteral("petrov") },
                 { QStringLiteral("head") }),
        qPrintable(m_server.problem()));
}

void TestPatientStore::init()
{
    // XDG_DATA_HOME points into the new folder, so PatientStore::defaultFile() lands in its
    // "icu-desktop" subfolder and no test reaches the user's own store.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir->path()));
    if (m_ward) {
        // The counter is static, so database names never repeat within one run.
        static int made = 0;
        m_database = QStringLiteral("store_%1").arg(++made);
        QVERIFY2(m_server.makeWardDatabase(m_database, {}, {}), qPrintable(m_server.problem()));
    }
}

void TestPatientStore::fileModes_data()
{
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("folderBefore"); // mode of an existing icu-desktop folder; 0: none
    QTest::newRow("usual umask") << 022 << 0;
    QTest::newRow("umask letting everyone read and write") << 0 << 0;
    // Only whether folderBefore is non-zero is used: the folder is then made beforehand with mode
    // 0755.
    QTest::newRow("folder made readable by others") << 022 << 0755;
}

void TestPatientStore::fileModes()
{
    FILE_STORE_ONLY();
    QFETCH(int, umask);
    QFETCH(int, folderBefore);
    const QString folder = path(QStringLiteral("icu-desktop"));
    if (folderBefore) {
        QVERIFY(QDir().mkpath(folder));
        // Qt's permission flags are hex nibbles: 0x7755 is owner and user rwx, group and others
        // r-x, that is 0755.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7755)));
    }
    // The umask is set for the store's opening and restored after; with umask 0, plain creation
    // would give 0777 and 0666, so the modes checked come from the store itself.
    const mode_t previous = ::umask(mode_t(umask));
    {
        // Inner scope: the store is closed before the umask is restored.
        PatientStore store(PatientStore::defaultFile());
        QCOMPARE(store.file(), folder + QStringLiteral("/patients.sqlite"));
        QVERIFY2(store.add(patient(QStringLiteral("1"))), qPrintable(store.problem()));
        // A folder that already existed readable by others is tightened to 0700 too; the -wal and
        // -shm files of write-ahead logging get 0600 like the store.
        QCOMPARE(modeOf(folder), 0700);
        QCOMPARE(modeOf(store.file()), 0600);
        QCOMPARE(modeOf(store.file() + QStringLiteral("-wal")), 0600);
        QCOMPARE(modeOf(store.file() + QStringLiteral("-shm")), 0600);
    }
    ::umask(previous);
}

void TestPatientStore::openedOnFirstUse()
{
    FILE_STORE_ONLY();
    // Making a store touches nothing on disk; the first query opens it and creates the file.
    PatientStore store(PatientStore::defaultFile());
    QVERIFY(!QFile::exists(path(QStringLiteral("icu-desktop"))));
    QVERIFY(!store.find(QStringLiteral("1")));
    QVERIFY(QFile::exists(store.file()));
}

void TestPatientStore::foldersMadePrivate_data()
{
    QTest::addColumn<int>("umask");
    QTest::newRow("usual umask") << 022;
    QTest::newRow("umask letting everyone read and write") << 0;
}

// Under an empty home the missing .local, .local/share and icu-desktop are all made, and each, not
// only the last, must be 0700 whatever the umask.
void TestPatientStore::foldersMadePrivate()
{
    FILE_STORE_ONLY();
    QFETCH(int, umask);
    const QString home = path(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));
    const mode_t previous = ::umask(mode_t(umask));
    {
        PatientStore store(PatientStore::defaultFile());
        QVERIFY2(store.open(), qPrintable(store.problem()));
    }
    ::umask(previous);
    for (const QString &folder :
        { QStringLiteral("/.local"), QStringLiteral("/.local/share"), QStringLiteral("/.local/share/icu-desktop") })
        QCOMPARE(modeOf(home + folder), 0700);
}

void TestPatientStore::placeRefusedUntouched_data()
{
    // Each row names a way the store's place is unfit and a part of the message the user is told;
    // the branches below build each place.
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("told");
    QTest::newRow("folder and file of another user, open to all") << "folder of another user"
                                                                  << "принадлежит другому пользователю";
    QTest::newRow("file of another user, open to all") << "file of another user"
                                                       << "принадлежит другому пользователю";
    QTest::newRow("folder others may write in") << "folder open to all"
                                                << "могут писать другие пользователи";
    QTest::newRow("a pipe") << "pipe"
                            << "не обычный файл";
    QTest::newRow("a device node") << "device"
                                   << "не обычный файл";
    QTest::newRow("a link to a store") << "file link"
                                       << "не обычный файл";
    QTest::newRow("the store's folder a link") << "folder link"
                                               << "символическая ссылка";
}

// Nothing of a place refused is read or written: its files keep their contents and modes, and
// no file is made beside them.
void TestPatientStore::placeRefusedUntouched()
{
    FILE_STORE_ONLY();
    QFETCH(QString, place);
    QFETCH(QString, told);
    // Places of another user are opened by a second process running as nobody, so the files belong
    // to someone other than the opener.
    const bool asAnotherUser = place.endsWith(QLatin1String("of another user"));
    // chown, switching to nobody and making a device node need root; rows needing them are skipped
    // otherwise.
    if ((asAnotherUser || place == QLatin1String("device")) && ::geteuid() != 0)
        QSKIP("needs to be run as root, as the continuous integration does");
    constexpr uid_t nobody = 65534;
    QString folder = path(QStringLiteral("store"));
    QString file = folder + QStringLiteral("/patients.sqlite");
    // Changed only for the folder-link row, whose files live in the link's target.
    QString watched = folder; // the folder whose files must stay as they are
    QVERIFY(QDir().mkpath(folder));
    // Makes a real store at AT holding one patient, so a refused place holds data whose bytes must
    // stay the same.
    const auto makeStore = [](const QString &at) {
        PatientStore store(at);
        return store.add(patient(QStringLiteral("1"), QStringLiteral("Чужой")));
    };
    if (asAnotherUser) {
        // The other user's store, left open to everyone as a careless administrator would.
        QVERIFY(makeStore(file));
        // The temporary folder is opened for traversal so nobody can reach the store's folder
        // inside it.
        QVERIFY(::chmod(QFile::encodeName(m_dir->path()).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
        // Every file of the store, -wal and -shm included, is made 0666, readable and writable by
        // all.
        for (const QString &name : QDir(folder).entryList(QDir::Files))
            QVERIFY(::chmod(QFile::encodeName(folder + u'/' + name).constData(), 0666) == 0);
        if (place == QLatin1String("file of another user")) { // the folder is the program's user's
            QVERIFY(::chown(QFile::encodeName(folder).constData(), nobody, nobody) == 0);
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0700) == 0);
        }
    } else if (place == QLatin1String("folder open to all")) {
        QVERIFY(makeStore(file));
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
    } else if (place == QLatin1String("pipe")) {
        // A named pipe sits where the store's file would be.
        QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0644) == 0);
    } else if (place == QLatin1String("device")) {
        // A character device with mode 0666 sits where the store's file would be.
        QVERIFY(::mknod(QFile::encodeName(file).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0);
    } else if (place == QLatin1String("file link")) {
        const QString target = path(QStringLiteral("elsewhere.sqlite"));
        QVERIFY(makeStore(target));
        // The store's path is a symbolic link to a real store elsewhere.
        QVERIFY(QFile::link(target, file));
    } else {
        // The user's own store folder a link to a folder others may read.
        const QString target = path(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(target));
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0755) == 0);
        QVERIFY(QDir().rmdir(folder));
        // The store's folder itself becomes a link, and the store is the default file reached
        // through it.
        folder = path(QStringLiteral("icu-desktop"));
        QVERIFY(QFile::link(target, folder));
        file = PatientStore::defaultFile();
        watched = target;
    }
    // Snapshot of the watched folder: its mode in octal, then each entry's name and lstat mode,
    // with a hex dump of regular files; lstat records links, pipes and devices themselves, and
    // QDir::System lists them and broken links.
    const auto state = [&watched] {
        QStringList found { QString::number(modeOf(watched), 8) };
        for (const QString &name : QDir(watched).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
            const QString at = watched + u'/' + name;
            struct stat status {
            };
            ::lstat(QFile::encodeName(at).constData(), &status);
            found << name + u' ' + QString::number(status.st_mode, 8)
                    + (S_ISREG(status.st_mode) ? u' ' + QString::fromLatin1(contents(at).toHex()) : QString());
        }
        return found;
    };
    const QStringList before = state();

    QString problem;
    if (asAnotherUser) {
        // setpriv runs this test binary as nobody with no extra groups; in "--open" mode main
        // prints the problem to standard error and exits 1.
        QProcess program;
        program.start(QStringLiteral("setpriv"),
            { QStringLiteral("--reuid=%1").arg(nobody), QStringLiteral("--regid=%1").arg(nobody),
                QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath(), QStringLiteral("--open"),
                file });
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 1);
        problem = QString::fromLocal8Bit(program.readAllStandardError());
    } else {
        // Opening as the test's own user: both open and a later add must be refused, leaving the
        // problem to check.
        PatientStore store(file);
        QVERIFY(!store.open());
        QVERIFY(!store.add(patient(QStringLiteral("2"))));
        problem = store.problem();
    }
    QVERIFY2(problem.contains(told), qPrintable(problem));
    // An identical snapshot: no mode changed, no byte written, no -wal, -shm or set-aside file
    // made.
    QCOMPARE(state(), before);
}

void TestPatientStore::migration_data()
{
    // One row for each older version, 0 up to schemaVersion - 1.
    QTest::addColumn<int>("from");
    for (int version = 0; version < PatientStore::schemaVersion; ++version)
        QTest::addRow("from version %d", version) << version;
}

void TestPatientStore::migration()
{
    FILE_STORE_ONLY();
    QFETCH(int, from);
    const QString file = storeName();
    {
        // migrate brings the bare database to version FROM, giving the store as an older program
        // left it; 0 leaves it empty.
        RawDatabase raw(file);
        QSqlDatabase db = raw.db();
        QVERIFY(PatientStore::migrate(db, from));
        if (from >= 1) {
            // Patient 7 is written with raw SQL at the old version; the journal rows below refer
            // to it by id 1.
            QVERIFY(raw.exec(QStringLiteral("INSERT INTO patients (case_number, name, admitted, search_text) "
                                            "VALUES ('7', 'Earlier', '2026-01-01T00:00:00.000Z', '7\nearlier')")));
        }
        // Entries kept before the journal knew openings, key figures, inputs and reasons: one
        // plain, one marked erroneous.
        if (from >= 2) {
            QVERIFY(raw.exec(QStringLiteral(
                "INSERT INTO journal (patient_id, written, program, window, text, marked_erroneous) VALUES "
                "(1, '2026-11-30T08:00:00.000Z', 'tavrel', 'Окно', 'Окно — 30.11.2026 11:00\n', NULL), "
                "(1, '2026-11-30T09:00:00.000Z', 'tavrel', 'Окно', 'Окно — 30.11.2026 12:00\n', "
                "'2026-11-30T10:00:00.000Z')")));
        }
    }
    // Opening upgrades the file to the current version, keeping what was in it.
    PatientStore store(file);
    QVERIFY2(store.open(), qPrintable(store.problem()));
    // An upgrade is no damage: nothing is set aside and no notice is left.
    QCOMPARE(store.takeNotice(), QString());
    if (from >= 1)
        QCOMPARE(store.find(QStringLiteral("7"))->name, QStringLiteral("Earlier"));
    if (from >= 2) {
        const QList<JournalEntry> earlier = store.journal(store.find(QStringLiteral("7"))->id);
        QCOMPARE(earlier.size(), 2);
        // Columns added by later versions read as empty: no opening, figures or reason, and inputs
        // unknown rather than an empty list.
        for (const JournalEntry &kept : earlier) {
            QCOMPARE(kept.opening, QString());
            QCOMPARE(kept.keyFigures, QList<patients::JournalFigure>());
            QCOMPARE(kept.inputs, std::nullopt);
            QCOMPARE(kept.markReason, QString());
        }
        // The journal is newest first: index 0 is the 9:00 entry marked at 10:00, index 1 the
        // plain 8:00 one.
        QVERIFY(earlier[0].markedErroneous);
        QVERIFY(!earlier[1].markedErroneous);
        // An entry marked without a reason keeps its mark; one not marked takes a mark with one.
        QVERIFY(store.markErroneous(
            store.find(QStringLiteral("7"))->key(), earlier[1].id, QStringLiteral("не тот пациент")));
        QCOMPARE(store.journal(store.find(QStringLiteral("7"))->id)[1].markReason, QStringLiteral("не тот пациент"));
    }
    // After the upgrade, adds and appends of the current kind work and read back whole.
    PatientData data = patient(QStringLiteral("8"));
    data.value(Quantity::Mass) = 70;
    QVERIFY2(store.add(data), qPrintable(store.problem()));
    QCOMPARE(store.find(QStringLiteral("8"))->value(Quantity::Mass)->value, 70.0);
    JournalEntry made = entry(QDateTime(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC), QStringLiteral("Окно"),
        QStringLiteral("Окно — 01.12.2026 11:00\nОбъем, мл: 2460\n"));
    made.opening = QStringLiteral("первое открытие");
    made.keyFigures = { { QStringLiteral("Объем"), QStringLiteral("2460"), QStringLiteral("мл") } };
    made.inputs = QList<patients::JournalInput> { { QStringLiteral("Text1"), QStringLiteral("70,5") } };
    QVERIFY2(store.appendToJournal(store.find(QStringLiteral("8"))->key(), made), qPrintable(store.problem()));
    // The entry read back equals the one written, opening, key figures and inputs included.
    QCOMPARE(store.journal(store.find(QStringLiteral("8"))->id), QList<JournalEntry> { made });

    RawDatabase raw(file);
    QSqlQuery version(raw.db());
    QVERIFY(version.exec(QStringLiteral("PRAGMA user_version")) && version.next());
    // The file ends at the current schema version, carries the program's application id and uses
    // write-ahead logging.
    QCOMPARE(version.value(0).toInt(), PatientStore::schemaVersion);
    QSqlQuery mark(raw.db());
    QVERIFY(mark.exec(QStringLiteral("PRAGMA application_id")) && mark.next());
    QCOMPARE(mark.value(0).toInt(), PatientStore::applicationId);
    QSqlQuery journal(raw.db());
    QVERIFY(journal.exec(QStringLiteral("PRAGMA journal_mode")) && journal.next());
    QCOMPARE(journal.value(0).toString(), QStringLiteral("wal"));
}

void TestPatientStore::damagedSetAside_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("earlierSetAside"); // a file of the name it would take is there already
    QTest::newRow("not a database") << "text" << false;
    QTest::newRow("pages overwritten") << "pages" << false;
    QTest::newRow("not a database, set aside before in the same second") << "text" << true;
    QTest::newRow("one byte") << "byte" << false;
    QTest::newRow("shorter than a database's header") << "header" << false;
    // A store made by this program whose three tables are then dropped.
    QTest::newRow("our store without its tables") << "tables" << false;
    QTest::newRow("an unmarked store of ours without its journal") << "journal" << false;
}

void TestPatientStore::damagedSetAside()
{
    FILE_STORE_ONLY();
    QFETCH(QString, damage);
    QFETCH(bool, earlierSetAside);
    const QString file = storeName();
    // The clock is fixed in local time because the set-aside name carries local time to the
    // second: 10:05 gives a suffix ending in -100500 after the year, month and day.
    const QDateTime fixed(QDate(2026, 12, 13), QTime(10, 5), Qt::LocalTime);
    if (damage == QLatin1String("text") || damage == QLatin1String("byte") || damage == QLatin1String("header")) {
        QFile text(file);
        QVERIFY(text.open(QIODevice::WriteOnly));
        // "header" is the 16 bytes of SQLite's header string, its closing NUL included, and
        // nothing more.
        text.write(damage == QLatin1String("byte")  ? QByteArray("x")
                : damage == QLatin1String("header") ? QByteArray("SQLite format 3", 16)
                                                    : QByteArray("Список дежурств на декабрь\n"));
    } else if (damage == QLatin1String("tables")) {
        {
            PatientStore store(file);
            QVERIFY(store.add(patient(QStringLiteral("1"))));
        }
        RawDatabase raw(file);
        for (const char *table : { "journal", "measurements", "patients" })
            QVERIFY(raw.exec(QStringLiteral("DROP TABLE %1").arg(QLatin1String(table))));
        // Leaving write-ahead logging copies the drops into the main file and removes the -wal, so
        // the bytes taken below are the whole damaged store.
        QVERIFY(raw.exec(QStringLiteral("PRAGMA journal_mode = DELETE")));
    } else if (damage == QLatin1String("journal")) {
        RawDatabase raw(file);
        QSqlDatabase db = raw.db();
        // A version-2 store made by migrate, with its journal table dropped.
        QVERIFY(PatientStore::migrate(db, 2));
        QVERIFY(raw.exec(QStringLiteral("DROP TABLE journal")));
    } else {
        {
            PatientStore store(file);
            // 300 patients make the file larger than four 4096-byte pages, as checked below.
            for (int i = 0; i < 300; ++i)
                QVERIFY(store.add(patient(QString::number(i), QStringLiteral("Пациент %1").arg(i))));
        }
        // Every page after the first loses its header: each b-tree of the store is broken.
        QFile pages(file);
        QVERIFY(pages.open(QIODevice::ReadWrite));
        QVERIFY(pages.size() > 4 * 4096);
        // From the second page on, the first 12 bytes of each 4096-byte page are overwritten; the
        // first page, with the file header, stays intact.
        for (qint64 at = 4096; at < pages.size(); at += 4096) {
            pages.seek(at);
            pages.write(QByteArray(12, '\x55'));
        }
    }
    // Bytes taken before opening, to be found unchanged in the set-aside copy.
    const QByteArray damaged = contents(file);
    const QString expectedAside = file + QStringLiteral(".damaged-20261213-100500");
    // A file already at the set-aside name makes the store choose that name with "-2", leaving the
    // earlier file as it is.
    if (earlierSetAside) {
        QFile earlier(expectedAside);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }

    PatientStore store(file);
    // setClock takes UTC, while the set-aside name shows the fixed local 10:05.
    store.setClock([fixed] { return fixed.toUTC(); });
    // Opening succeeds: the damaged file is moved aside and a new empty store made in its place.
    QVERIFY2(store.open(), qPrintable(store.problem()));
    const QString aside = earlierSetAside ? expectedAside + QStringLiteral("-2") : expectedAside;
    QCOMPARE(contents(aside), damaged);
    if (earlierSetAside)
        QCOMPARE(contents(expectedAside), QByteArray("earlier"));
    const QString notice = store.takeNotice();
    // The notice names the set-aside path and is handed out once; a second take is empty.
    QVERIFY2(notice.contains(aside), qPrintable(notice));
    QCOMPARE(store.takeNotice(), QString());
    QVERIFY(store.list().isEmpty());
    QVERIFY(store.add(patient(QStringLiteral("1"))));
    // The new file is private, 0600.
    QCOMPARE(modeOf(file), 0600);
}

void TestPatientStore::otherVersionLeftAlone_data()
{
    // The version goes into SQLite's user_version: one above ours and the int maximum count as
    // newer, any negative one as unknown.
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("told");
    QTest::newRow("newer") << PatientStore::schemaVersion + 1 << "более новой версией";
    QTest::newRow("largest") << std::numeric_limits<int>::max() << "более новой версией";
    QTest::newRow("minus one") << -1 << "неизвестной версией";
    QTest::newRow("negative") << -50 << "неизвестной версией";
    QTest::newRow("smallest") << std::numeric_limits<int>::min() << "неизвестной версией";
}

void TestPatientStore::otherVersionLeftAlone()
{
    FILE_STORE_ONLY();
    QFETCH(int, version);
    QFETCH(QString, told);
    const QString file = storeName();
    {
        RawDatabase raw(file);
        QSqlDatabase db = raw.db();
        QVERIFY(PatientStore::migrate(db, 2));
        // An extra table beside our version-2 tables, so the file differs from any store this
        // program made.
        QVERIFY(raw.exec(QStringLiteral("CREATE TABLE later (x)")));
        QVERIFY(raw.exec(QStringLiteral("PRAGMA user_version = %1").arg(version)));
    }
    const QByteArray before = contents(file);
    // File names in the folder before, so a -wal, -shm or set-aside file made by opening would
    // show.
    const QStringList filesBefore = QDir(m_dir->path()).entryList(QDir::Files);

    PatientStore store(file);
    // Refused, not set aside: the message says which kind of version it is and that the store is
    // left as it is.
    QVERIFY(!store.open());
    QVERIFY2(store.problem().contains(told), qPrintable(store.problem()));
    QVERIFY2(store.problem().contains(QStringLiteral("оставлена как есть")), qPrintable(store.problem()));
    QVERIFY(!store.add(patient(QStringLiteral("1"))));
    QVERIFY(!store.find(QStringLiteral("1")));
    QCOMPARE(contents(file), before);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), filesBefore);
    QCOMPARE(store.takeNotice(), QString());

    // Brought up to date by hand, it is refused as well: no step is read for such a version.
    RawDatabase raw(file);
    QSqlDatabase db = raw.db();
    QVERIFY(!PatientStore::migrate(db, PatientStore::schemaVersion));
    QCOMPARE(contents(file), before);
}

void TestPatientStore::foreignDatabaseLeftAlone_data()
{
    QTest::addColumn<QStringList>("statements");
    // Each row builds a database that is not ours: other tables, our table name with other
    // columns, our tables with extras, a changed column, another application id, or our version
    // without our mark.
    QTest::newRow("another program's tables") << QStringList { "CREATE TABLE notes (id INTEGER PRIMARY KEY, text)" };
    QTest::newRow("another program's tables, version 1")
        << QStringList { "CREATE TABLE notes (id INTEGER PRIMARY KEY, text)", "PRAGMA user_version = 1" };
    QTest::newRow("a table named as ours, version 1")
        << QStringList { "CREATE TABLE patients (id INTEGER PRIMARY KEY, surname TEXT)", "PRAGMA user_version = 1" };
    QTest::newRow("ours of version 1 with a table of another program")
        << QStringList { "migrate 1", "CREATE TABLE notes (x)" };
    QTest::newRow("ours of version 2 with a table changed")
        << QStringList { "migrate 2", "ALTER TABLE journal ADD COLUMN signed TEXT" };
    QTest::newRow("another program's mark") << QStringList { "CREATE TABLE notes (x)", "PRAGMA application_id = 1111" };
    QTest::newRow("another program's mark, nothing else") << QStringList { "PRAGMA application_id = 1111" };
    QTest::newRow("unmarked at the current version") << QStringList { "CREATE TABLE notes (x)",
        QStringLiteral("PRAGMA user_version = %1").arg(PatientStore::schemaVersion) };
}

void TestPatientStore::foreignDatabaseLeftAlone()
{
    FILE_STORE_ONLY();
    QFETCH(QStringList, statements);
    const QString file = path(QStringLiteral("other.sqlite"));
    {
        RawDatabase raw(file);
        QSqlDatabase db = raw.db();
        for (const QString &statement : statements) {
            // "migrate N" is not SQL: it runs PatientStore::migrate to version N, starting from a
            // store of ours.
            if (statement.startsWith(QLatin1String("migrate ")))
                QVERIFY(PatientStore::migrate(db, statement.section(u' ', 1).toInt()));
            else
                QVERIFY2(raw.exec(statement), qPrintable(statement));
        }
    }
    // Made 0640, so a refused file is seen keeping its mode rather than being tightened to 0600.
    QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    const QByteArray before = contents(file);
    const QStringList filesBefore = QDir(m_dir->path()).entryList(QDir::Files);

    PatientStore store(file);
    QVERIFY(!store.open());
    QVERIFY2(store.problem().contains(QStringLiteral("база данных другой программы")), qPrintable(store.problem()));
    QVERIFY(!store.add(patient(QStringLiteral("1"))));
    QCOMPARE(contents(file), before);
    QCOMPARE(modeOf(file), 0640);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), filesBefore);
    QCOMPARE(store.takeNotice(), QString());
}

void TestPatientStore::setAsideNoticeOnStandardError()
{
    // The "--open" child finds a one-byte file, sets it aside and opens; it exits 0, while the
    // notice that the store was damaged and set aside reaches standard error.
    FILE_STORE_ONLY();
    const QString file = storeName();
    QFile text(file);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("x");
    text.close();
    QProcess program;
    program.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--open"), file });
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    const QString told = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(
        told.contains(QStringLiteral("повреждена")) && told.contains(QStringLiteral("отложена")), qPrintable(told));
}

void TestPatientStore::failuresNamedInRussian_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("told");
    QTest::newRow("number of another patient") << "number"
                                               << "В картотеке уже есть пациент с номером истории болезни «1»";
    QTest::newRow("a rule of the file refuses") << "rule"
                                                << "Ошибка картотеки пациентов: запись не прошла проверку картотеки. "
                                                   "Ничего не сохранено.";
    QTest::newRow("table gone while open") << "table"
                                           << "Ошибка картотеки пациентов: в картотеке нет таблицы или столбца, "
                                              "которые нужны программе. Ничего не сохранено.";
}

void TestPatientStore::failuresNamedInRussian()
{
    FILE_STORE_ONLY();
    QFETCH(QString, fault);
    QFETCH(QString, told);
    const QString file = storeName();
    PatientStore store(file);
    // Patient 1 is added while the store is open; the raw connection then changes the file under
    // it.
    QVERIFY(store.add(patient(QStringLiteral("1"))));
    {
        RawDatabase raw(file);
        if (fault == QLatin1String("rule")) {
            // A trigger refusing every insert into patients stands for a rule of the file.
            QVERIFY(raw.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON patients "
                                            "BEGIN SELECT RAISE(ABORT, 'refused by rule'); END")));
        } else if (fault == QLatin1String("table")) {
            // The table of values is dropped while the store's connection stays open.
            QVERIFY(raw.exec(QStringLiteral("DROP TABLE measurements")));
        }
    }
    // Only the "number" fault reuses number 1; the others add 2, so only the trigger or the
    // missing table can refuse, and the mass makes the add write a value.
    PatientData data = patient(fault == QLatin1String("number") ? QStringLiteral("1") : QStringLiteral("2"));
    data.value(Quantity::Mass) = 70;
    QVERIFY(!store.add(data));
    QVERIFY2(store.problem().startsWith(told), qPrintable(store.problem()));
    // No run of three Latin letters: the message must not carry SQLite's English text.
    static const QRegularExpression english(QStringLiteral("[A-Za-z]{3,}"));
    QVERIFY2(!store.problem().contains(english), qPrintable(store.problem()));
    // The refused add left nothing: only patient 1 is listed.
    QCOMPARE(store.list().size(), 1);
}

void TestPatientStore::lookAlikeNumbersAreOne_data()
{
    QTest::addColumn<QString>("typed");
    // Each row types ИБ-7 with an invisible, blank or combining character; the store must take it
    // as the number already kept.
    QTest::newRow("zero-width space after") << QStringLiteral("ИБ-7\u200B");
    QTest::newRow("zero-width joiner inside") << QStringLiteral("ИБ\u200D-7");
    QTest::newRow("soft hyphen inside") << QStringLiteral("И\u00ADБ-7");
    QTest::newRow("byte order mark before") << QStringLiteral("\uFEFFИБ-7");
    QTest::newRow("no-break space after") << QStringLiteral("ИБ-7\u00A0");
    QTest::newRow("tab before") << QStringLiteral("\tИБ-7");
    QTest::newRow("letter and its mark apart") << QStringLiteral("И\u0306-7");
}

void TestPatientStore::lookAlikeNumbersAreOne()
{
    QFETCH(QString, typed);
    // "Й-7" typed with the letter and its mark apart is the same number as with the one letter.
    const QString stored = typed.contains(QChar(0x0306)) ? QStringLiteral("\u0419-7") : QStringLiteral("ИБ-7");
    PatientStore store(storeName());
    QVERIFY(store.add(patient(stored)));
    QVERIFY(!store.add(patient(typed)));
    QVERIFY2(store.problem().contains(QStringLiteral("уже есть")), qPrintable(store.problem()));
    // find with the look-alike text returns the stored number in its plain form.
    const std::optional<Patient> found = store.find(typed);
    QVERIFY(found);
    QCOMPARE(found->caseNumber, stored);
    QCOMPARE(store.list(typed).size(), 1);

    // Entered first in its look-alike form, the number is kept as a person reads it.
    PatientStore other(path(QStringLiteral("other.sqlite")));
    QVERIFY(other.add(patient(typed)));
    QCOMPARE(other.list().constFirst().caseNumber, stored);
    QVERIFY(other.find(stored));
}

void TestPatientStore::boundParameters_data()
{
    // SQL text in names and numbers must be stored as data; the second patient makes a DELETE or
    // DROP, if it ran, show in the counts.
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("name");
    QTest::newRow("statement in the name") << "12/2026"
                                           << "'); DROP TABLE patients; --";
    QTest::newRow("statement in the number") << "1'; DELETE FROM measurements; --"
                                             << "Петров";
    QTest::newRow("quotes and percent") << "\"5%\""
                                        << "O'Brien \"_\" 100%";
    QTest::newRow("Cyrillic and spaces kept inside") << "ИБ-17 а"
                                                     << "Иванова  Мария";
}

void TestPatientStore::boundParameters()
{
    QFETCH(QString, number);
    QFETCH(QString, name);
    PatientStore store(storeName());
    QVERIFY(store.add(patient(QStringLiteral("other"), QStringLiteral("Другой"))));
    PatientData data = patient(number, name);
    data.value(Quantity::Mass) = 70.5;
    QVERIFY2(store.add(data), qPrintable(store.problem()));

    const std::optional<Patient> found = store.find(number);
    QVERIFY(found);
    QCOMPARE(found->caseNumber, number);
    QCOMPARE(found->name, name);
    QCOMPARE(found->value(Quantity::Mass)->value, 70.5);
    QCOMPARE(store.list().size(), 2);
    // Searching by the full name finds only this patient.
    const QList<Patient> byName = store.list(name);
    QCOMPARE(byName.size(), 1);
    QCOMPARE(byName.constFirst().caseNumber, number);
}

void TestPatientStore::entryReading_data()
{
    QTest::addColumn<QString>("field"); // "age", "height" or a quantity's key
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value"); // when read
    QTest::addColumn<QString>("message"); // part of the message when refused

    QTest::newRow("mass with a comma") << "mass_kg"
                                       << "70,5" << 70.5 << QString();
    QTest::newRow("mass with a point") << "mass_kg"
                                       << "70.5" << 70.5 << QString();
    QTest::newRow("mass with spaces around") << "mass_kg"
                                             << " 70 " << 70.0 << QString();
    QTest::newRow("mass not a number") << "mass_kg"
                                       << "семьдесят" << 0.0 << "не число";
    // A group separator is refused even in the Russian locale: "1 070" is not a number.
    QTest::newRow("mass with group separator") << "mass_kg"
                                               << "1 070" << 0.0 << "не число";
    QTest::newRow("mass negative") << "mass_kg"
                                   << "-70" << 0.0 << "отрицательным";
    QTest::newRow("mass zero") << "mass_kg"
                               << "0" << 0.0 << "нулевым";
    // 1e999 overflows a double and is refused as not a number rather than read as infinity.
    QTest::newRow("mass beyond numbers") << "mass_kg"
                                         << "1e999" << 0.0 << "не число";
    // Height "0,0" is refused as zero, like mass "0".
    QTest::newRow("height zero") << "height"
                                 << "0,0" << 0.0 << "нулевым";
    QTest::newRow("height") << "height"
                            << "176" << 176.0 << QString();
    // Zero is a valid temperature: only some quantities refuse zero.
    QTest::newRow("temperature zero is a value") << "temperature_c"
                                                 << "0" << 0.0 << QString();
    QTest::newRow("sodium negative") << "sodium_mmol_l"
                                     << "-140" << 0.0 << "отрицательным";
    QTest::newRow("age whole") << "age"
                               << "45" << 45.0 << QString();
    // Age must be whole years: "45,5" is refused.
    QTest::newRow("age in years and months") << "age"
                                             << "45,5" << 0.0 << "полных лет";
    QTest::newRow("age negative") << "age"
                                  << "-1" << 0.0 << "отрицательным";
}

void TestPatientStore::entryReading()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(QString, message);

    PatientEntry entry;
    entry.caseNumber = QStringLiteral("1");
    std::optional<Quantity> quantity;
    if (field == QLatin1String("age"))
        entry.age = text;
    else if (field == QLatin1String("height"))
        entry.height = text;
    // Finds the quantity whose key is FIELD; for "age" and "height" none matches and quantity
    // stays empty, read only in the last branch below.
    for (std::size_t i = 0; i < patients::quantityCount; ++i) {
        if (patients::quantityKey(Quantity(i)) == field) {
            quantity = Quantity(i);
            entry.value(*quantity) = text;
        }
    }
    // The Russian locale makes the comma the decimal mark; the point form is read too, as the rows
    // show.
    const patients::EntryReading reading = patients::readPatientEntry(entry, QLocale(QLocale::Russian));
    if (!message.isEmpty()) {
        QVERIFY(!reading.data);
        QVERIFY2(reading.message.contains(message), qPrintable(reading.message));
        return;
    }
    QVERIFY2(reading.data, qPrintable(reading.message));
    // age is an optional int, read through value() and widened to double to compare with the row.
    std::optional<double> read = field == QLatin1String("age") ? std::optional<double>(reading.data->age.value())
        : field == QLatin1String("height")                     ? reading.data->height
                                                               : reading.data->value(*quantity);
    QCOMPARE(read, std::optional<double>(value));
}

void TestPatientStore::valuesKeepTheirHistory()
{
    PatientStore store(storeName());
    QDateTime now(QDate(2026, 12, 12), QTime(8, 0), Qt::UTC);
    // The clock captures now by reference, so moving now moves the store's time.
    store.setClock([&now] { return now; });

    PatientEntry entry;
    // Blanks around the number are removed on reading: find("101") finds it.
    entry.caseNumber = QStringLiteral("  101 ");
    entry.name = QStringLiteral("Сидоров");
    entry.sex = Sex::Male;
    entry.age = QStringLiteral("60");
    entry.height = QStringLiteral("180");
    entry.value(Quantity::Mass) = QStringLiteral("80");
    entry.value(Quantity::Haemoglobin) = QStringLiteral("120");
    patients::EntryReading reading = patients::readPatientEntry(entry, QLocale(QLocale::Russian));
    QVERIFY(reading.data);
    QVERIFY(store.add(*reading.data));

    // A day later the mass changes and haemoglobin is cleared; sex, age and height are sent again
    // unchanged.
    now = now.addDays(1);
    Patient patient = *store.find(QStringLiteral("101"));
    PatientData data = patient.data();
    data.value(Quantity::Mass) = 78.5;
    data.value(Quantity::Haemoglobin).reset();
    QVERIFY(store.update(patient.key(), data));

    patient = *store.find(QStringLiteral("101"));
    QCOMPARE(patient.sex, Sex::Male);
    QCOMPARE(patient.age, std::optional<int>(60));
    QCOMPARE(patient.height, std::optional<double>(180));
    QCOMPARE(patient.value(Quantity::Mass)->value, 78.5);
    QVERIFY(writtenAt(patient.value(Quantity::Mass)->time, now));
    QVERIFY(!patient.value(Quantity::Haemoglobin));
    QVERIFY(!patient.value(Quantity::Temperature));
    // history pairs each write time with the value then written, empty when the value was cleared.
    const auto mass = store.history(patient.id, Quantity::Mass);
    QCOMPARE(mass.size(), 2);
    // mass[0] is the first write, a day before now, with 80; mass[1] the update with 78.5.
    QVERIFY(writtenAt(mass[0].first, now.addDays(-1)));
    QCOMPARE(mass[0].second, std::optional<double>(80));
    QCOMPARE(mass[1].second, std::optional<double>(78.5));
    // Haemoglobin has two: the 120 and its clearing.
    QCOMPARE(store.history(patient.id, Quantity::Haemoglobin).size(), 2);

    // Saving again unchanged adds nothing.
    QVERIFY(store.update(patient.key(), patient.data()));
    QCOMPARE(store.history(patient.id, Quantity::Mass).size(), 2);
}

void TestPatientStore::duplicateNumberStoresNothing()
{
    PatientStore store(storeName());
    QVERIFY(store.add(patient(QStringLiteral("1"), QStringLiteral("Первый"))));
    QVERIFY(store.add(patient(QStringLiteral("2"), QStringLiteral("Второй"))));
    PatientData copy = patient(QStringLiteral("1"), QStringLiteral("Копия"));
    copy.value(Quantity::Mass) = 60;
    QVERIFY(!store.add(copy));
    QVERIFY2(store.problem().contains(QStringLiteral("уже есть")), qPrintable(store.problem()));
    const Patient second = *store.find(QStringLiteral("2"));
    // Changing patient 2's number to 1 is refused as well, writing neither name nor mass.
    QVERIFY(!store.update(second.key(), copy));
    QCOMPARE(store.find(QStringLiteral("1"))->name, QStringLiteral("Первый"));
    QVERIFY(!store.find(QStringLiteral("1"))->value(Quantity::Mass));
    QCOMPARE(store.find(QStringLiteral("2"))->name, QStringLiteral("Второй"));
    // A number of blanks only is refused, leaving two patients.
    QVERIFY(!store.add(patient(QStringLiteral(" "))));
    QCOMPARE(store.list().size(), 2);
}

void TestPatientStore::listSearchAndDischarge_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("withDischarged");
    QTest::addColumn<QStringList>("numbers");
    // Patients 10, 20, 30 and 40 are added an hour apart and 40 is discharged; lists are newest
    // first.
    QTest::newRow("all in care, newest first") << "" << false << QStringList { "30", "20", "10" };
    QTest::newRow("with the discharged") << "" << true << QStringList { "40", "30", "20", "10" };
    // Worked: "иВАНОВ" matches "Иванов И. И." (10) and "Иванова А. П." (30) in any letter case,
    // listed 30 then 10.
    QTest::newRow("by name in other letter case") << "иВАНОВ" << false << QStringList { "30", "10" };
    // "0" is part of every number, but 40 is discharged and left out.
    QTest::newRow("by part of the number") << "0" << false << QStringList { "30", "20", "10" };
    QTest::newRow("by number") << "20" << false << QStringList { "20" };
    QTest::newRow("discharged found only when asked") << "Смирнов" << false << QStringList {};
    QTest::newRow("discharged found when asked") << "Смирнов" << true << QStringList { "40" };
    QTest::newRow("nothing matches") << "Петров" << true << QStringList {};
}

void TestPatientStore::listSearchAndDischarge()
{
    QFETCH(QString, text);
    QFETCH(bool, withDischarged);
    QFETCH(QStringList, numbers);
    PatientStore store(storeName());
    QDateTime now(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC);
    store.setClock([&now] { return now; });
    const QStringList names { "Иванов И. И.", "Кузнецова", "Иванова А. П.", "Смирнов" };
    for (int i = 0; i < names.size(); ++i) {
        // An hour per patient, so the order of adding is also the order of time.
        now = now.addSecs(3600);
        QVERIFY(store.add(patient(QString::number(10 * (i + 1)), names[i])));
    }
    QVERIFY(store.discharge(store.find(QStringLiteral("40"))->key()));
    QVERIFY(store.find(QStringLiteral("40"))->discharged);

    QStringList found;
    for (const Patient &patient : store.list(text, withDischarged))
        found.append(patient.caseNumber);
    QCOMPARE(found, numbers);
}

void TestPatientStore::eraseLeavesNoTrace()
{
    // An erased patient's name and number must be in none of the file, its -wal and its -shm once
    // the store is closed, and no measurements or journal rows may remain; the other patient has
    // neither.
    FILE_STORE_ONLY();
    const QString file = storeName();
    const QString name = QStringLiteral("Неповторимая Фамилия");
    const QByteArray trace = name.toUtf8();
    {
        PatientStore store(file);
        QVERIFY(store.add(patient(QStringLiteral("кто-то"), QStringLiteral("Остаётся"))));
        PatientData data = patient(QStringLiteral("ИБ-5555"), name);
        data.value(Quantity::Mass) = 64;
        QVERIFY(store.add(data));
        data.value(Quantity::Mass) = 65;
        QVERIFY(store.update(store.find(data.caseNumber)->key(), data));
        JournalEntry made = entry(QDateTime::currentDateTimeUtc(), QStringLiteral("Окно"),
            QStringLiteral("Расчет для ИБ-5555 — ") + name + QLatin1Char('\n'));
        QVERIFY(store.appendToJournal(store.find(data.caseNumber)->key(), made));
        // Before the erase the name is on disk, in the file or its log, so the later check is not
        // empty by chance.
        QVERIFY(contents(file).contains(trace) || contents(file + QStringLiteral("-wal")).contains(trace));

        QVERIFY(store.erase(store.find(data.caseNumber)->key()));
        QVERIFY(!store.find(data.caseNumber));
        QCOMPARE(store.list().size(), 1);
    }
    // Past the scope the store is closed; none of the three files may hold the name or the number.
    for (const QString &suffix : { QString(), QStringLiteral("-wal"), QStringLiteral("-shm") }) {
        const QByteArray bytes = contents(file + suffix);
        QVERIFY2(!bytes.contains(trace), qPrintable(file + suffix));
        QVERIFY2(!bytes.contains(QByteArrayLiteral("ИБ-5555")), qPrintable(file + suffix));
    }
    QCOMPARE(countOf(QStringLiteral("measurements")), 0);
    QCOMPARE(countOf(QStringLiteral("journal")), 0);
}

void TestPatientStore::eraseWithAReaderFinishesLater_data()
{
    QTest::addColumn<bool>("transaction"); // the reader's read is an explicit transaction
    QTest::newRow("a read transaction left open") << true;
    QTest::newRow("a statement not read to its end") << false;
}

void TestPatientStore::eraseWithAReaderFinishesLater()
{
    FILE_STORE_ONLY();
    QFETCH(bool, transaction);
    const QString file = storeName();
    const QString name = QStringLiteral("Неповторимая Фамилия");
    const QByteArray trace = name.toUtf8();
    // Lists which of the file and its -wal still hold the name.
    const auto traced = [&file, &trace] {
        QStringList found;
        for (const QString &suffix : { QString(), QStringLiteral("-wal") }) {
            if (contents(file + suffix).contains(trace))
                found << file + suffix;
        }
        return found;
    };
    // The other program's connection stays open after its read: the store's own closing is then
    // not the last, and does not copy the log back.
    std::optional<RawDatabase> reader;
    {
        PatientStore store(file);
        for (int i = 0; i < 20; ++i)
            QVERIFY(store.add(patient(QString::number(i), QStringLiteral("Остаётся"))));
        QVERIFY(store.add(patient(QStringLiteral("ИБ-5555"), name)));
        const patients::PatientKey key = store.find(QStringLiteral("ИБ-5555"))->key();
        JournalEntry made = entry(QDateTime::currentDateTimeUtc(), QStringLiteral("Окно"), name + u'\n');
        QVERIFY(store.appendToJournal(key, made));

        // A raw connection opened while the store is open, kept in reader so it outlives the
        // store.
        reader.emplace(file);
        QSqlQuery read(reader->db());
        if (transaction)
            QVERIFY(reader->exec(QStringLiteral("BEGIN")));
        // next() leaves the statement unfinished, holding a read the store's erase cannot get
        // past.
        QVERIFY(read.exec(QStringLiteral("SELECT case_number FROM patients")) && read.next());

        // The erase reports failure, saying another program reads the store and the rest is done
        // next time, yet the patient is already gone from find and list.
        QVERIFY(!store.erase(key));
        QVERIFY2(store.problem().contains(QStringLiteral("другая программа читает картотеку"))
                && store.problem().contains(QStringLiteral("в следующий раз")),
            qPrintable(store.problem()));
        QVERIFY(!store.find(QStringLiteral("ИБ-5555")));
        QCOMPARE(store.list().size(), 20);
        QVERIFY(!traced().isEmpty()); // the reader keeps it, as said
        // The read ends, but the reader's connection stays open past the store's closing.
        read.finish();
        if (transaction)
            QVERIFY(reader->exec(QStringLiteral("COMMIT")));
    }
    // Still on disk after the store closed, since its closing was not the last connection's.
    QVERIFY(!traced().isEmpty());
    PatientStore next(file);
    QVERIFY(next.open());
    // The next opening finishes the erasure: the name is gone from both files.
    QCOMPARE(traced(), QStringList());
}

void TestPatientStore::twoProcessesWriting()
{
    const QString file = storeName();
    constexpr int count = 150;
    QProcess first;
    QProcess second;
    // Two copies of this binary in "--writer" mode, with prefixes A and B, write to one store at
    // the same time.
    first.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--writer"), file, QStringLiteral("A"), QString::number(count) });
    second.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--writer"), file, QStringLiteral("B"), QString::number(count) });
    QVERIFY(first.waitForFinished(60000));
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.readAll() + second.readAll(), QByteArray()); // nothing printed about a patient

    PatientStore store(file);
    // All 300 patients are there, each with its updated mass 51 + i and both values in its
    // history.
    QCOMPARE(store.list().size(), 2 * count);
    for (const QString &prefix : { QStringLiteral("A"), QStringLiteral("B") }) {
        for (int i = 0; i < count; ++i) {
            const std::optional<Patient> found = store.find(prefix + QString::number(i));
            QVERIFY(found);
            QCOMPARE(found->value(Quantity::Mass)->value, 51.0 + i);
            QCOMPARE(store.history(found->id, Quantity::Mass).size(), 2);
        }
    }
}

void TestPatientStore::goneOrRenumberedPatientGetsNothing_data()
{
    QTest::addColumn<QString>("elsewhere"); // what the other program does to B-2
    QTest::addColumn<QString>("write"); // what this program then writes for B-2
    QTest::newRow("erased, another entered: journal") << "erase, add C-3"
                                                      << "journal";
    QTest::newRow("erased, another entered: values") << "erase, add C-3"
                                                     << "values";
    QTest::newRow("erased, the number entered again: journal") << "erase, add B-2"
                                                               << "journal";
    QTest::newRow("erased, the number entered again: mark") << "erase, add B-2"
                                                            << "mark";
    QTest::newRow("erased, the number entered again: discharge") << "erase, add B-2"
                                                                 << "discharge";
    QTest::newRow("renumbered: journal") << "renumber"
                                         << "journal";
    QTest::newRow("renumbered: erase") << "renumber"
                                       << "erase";
}

void TestPatientStore::goneOrRenumberedPatientGetsNothing()
{
    // A key holds the patient's id and case number; a write through a held key must be refused
    // once the id is gone or the number changed.
    QFETCH(QString, elsewhere);
    QFETCH(QString, write);
    const QString file = storeName();
    PatientStore program(file); // holds B-2 as its current patient
    PatientStore other(file); // the patient window of another program
    QVERIFY(program.add(patient(QStringLiteral("A-1"))));
    PatientData b2 = patient(QStringLiteral("B-2"), QStringLiteral("Второй"));
    b2.value(Quantity::Mass) = 80;
    QVERIFY(program.add(b2));
    const patients::PatientKey held = program.find(QStringLiteral("B-2"))->key();
    JournalEntry first = entry(QDateTime::currentDateTimeUtc(), QStringLiteral("Окно"), QStringLiteral("B-2\n"));
    QVERIFY(program.appendToJournal(held, first));

    QString number = QStringLiteral("B-2");
    if (elsewhere.startsWith(QLatin1String("erase"))) {
        QVERIFY(other.erase(other.find(QStringLiteral("B-2"))->key()));
        // "erase, add C-3" enters C-3 and "erase, add B-2" B-2 again: the third word is the number
        // added.
        number = elsewhere.section(u' ', 2);
        QVERIFY(other.add(patient(number, QStringLiteral("Другой"))));
        // The re-entered B-2 is a different row, with a new id.
        QVERIFY(other.find(number)->id != held.id);
    } else {
        // Renumbering keeps the id but changes the case number, so the held key no longer matches.
        PatientData renumbered = other.find(QStringLiteral("B-2"))->data();
        number = renumbered.caseNumber = QStringLiteral("B-3");
        QVERIFY(other.update(other.find(QStringLiteral("B-2"))->key(), renumbered));
    }
    // The state of whichever patient now has NUMBER, to compare after the refused write.
    const Patient before = *other.find(number);
    const QList<JournalEntry> journalBefore = other.journal(before.id);

    // find by key already misses the held patient.
    QVERIFY(!program.find(held));
    bool written = true;
    if (write == QLatin1String("journal")) {
        JournalEntry made = entry(QDateTime::currentDateTimeUtc(), QStringLiteral("Окно"), QStringLiteral("для B-2\n"));
        written = program.appendToJournal(held, made);
        // A refused append leaves the entry's id at 0.
        QCOMPARE(made.id, 0);
    } else if (write == QLatin1String("values")) {
        PatientData values = b2;
        values.value(Quantity::Mass) = 81;
        written = program.update(held, values);
    } else if (write == QLatin1String("mark")) {
        written = program.markErroneous(held, first.id, QStringLiteral("не тот пациент"));
    } else if (write == QLatin1String("discharge")) {
        written = program.discharge(held);
    } else {
        written = program.erase(held);
    }
    QVERIFY(!written);
    // patientGone tells the caller the held patient no longer exists.
    QVERIFY(program.patientGone());
    QVERIFY2(program.problem().contains(QStringLiteral("больше нет в картотеке")), qPrintable(program.problem()));

    const Patient after = *other.find(number);
    QCOMPARE(after.name, before.name);
    QCOMPARE(after.discharged, before.discharged);
    QCOMPARE(after.value(Quantity::Mass).has_value(), before.value(Quantity::Mass).has_value());
    QCOMPARE(other.history(after.id, Quantity::Mass).size(), other.history(before.id, Quantity::Mass).size());
    QCOMPARE(other.journal(after.id), journalBefore);
}

void TestPatientStore::sessionLeavesAGonePatient()
{
    const QString file = storeName();
    // The session holds B-2 as chosen; the other store erases it and enters a new patient under
    // the same number.
    patients::PatientSession session(file, false, nullptr);
    PatientStore other(file);
    QVERIFY(other.add(patient(QStringLiteral("B-2"))));
    QVERIFY(session.choose(QStringLiteral("B-2")));
    QVERIFY(session.currentPatient());
    QVERIFY(other.erase(other.find(QStringLiteral("B-2"))->key()));
    QVERIFY(other.add(patient(QStringLiteral("B-2"), QStringLiteral("Вновь поступивший"))));

    // The current patient is dropped although its number exists again, and no problem is set yet.
    QVERIFY(!session.currentPatient());
    QVERIFY(session.store().problem().isEmpty());
    JournalEntry made = entry(QDateTime::currentDateTimeUtc(), QStringLiteral("Окно"), QStringLiteral("x\n"));
    // Appending through the session is refused with the gone-patient message, the session's id
    // falls to 0, and the new B-2 gets no entry.
    QVERIFY(!session.appendToJournal(made));
    QVERIFY2(session.store().problem().contains(QStringLiteral("больше нет в картотеке")),
        qPrintable(session.store().problem()));
    QCOMPARE(session.currentId(), 0);
    QCOMPARE(other.journal(other.find(QStringLiteral("B-2"))->id), QList<JournalEntry>());
}

void TestPatientStore::journalKeepsEntries()
{
    PatientStore store(storeName());
    QVERIFY(store.add(patient(QStringLiteral("1"))));
    QVERIFY(store.add(patient(QStringLiteral("2"))));
    const patients::PatientKey firstKey = store.find(QStringLiteral("1"))->key();
    const qint64 first = firstKey.id;
    const patients::PatientKey secondKey = store.find(QStringLiteral("2"))->key();
    const qint64 second = secondKey.id;
    // The 125 ms on the time checks that milliseconds are kept.
    const QDateTime morning(QDate(2026, 12, 13), QTime(6, 30, 0, 125), Qt::UTC);
    QList<JournalEntry> written;
    for (int i = 0; i < 3; ++i) {
        JournalEntry made = entry(morning.addSecs(60 * i), QStringLiteral("Окно %1").arg(i),
            QStringLiteral("Окно %1 — 13.12.2026\nМасса тела, кг: 70,5 (!)\nИндекс: 1\n").arg(i));
        if (i == 1) // the captions the window gave, one of a line it gave whole
            made.captions = QStringList { QStringLiteral("Масса тела, кг"), QString() };
        QVERIFY(store.appendToJournal(firstKey, made));
        // appendToJournal fills in the id of the entry it wrote.
        QVERIFY(made.id > 0);
        // prepend leaves written newest first, the order journal returns.
        written.prepend(made);
    }
    JournalEntry other = entry(morning, QStringLiteral("Другое"), QStringLiteral("чужое\n"));
    QVERIFY(store.appendToJournal(secondKey, other));
    QCOMPARE(store.journal(first), written); // newest first, each as written
    // Texts::Without reads the entries with empty texts, which journalText then fetches one by id.
    const QList<JournalEntry> listed = store.journal(first, PatientStore::Texts::Without);
    QCOMPARE(listed.size(), written.size());
    for (qsizetype i = 0; i < listed.size(); ++i) {
        QCOMPARE(listed[i].id, written[i].id);
        QCOMPARE(listed[i].text, QString());
        QCOMPARE(store.journalText(listed[i].id), std::optional<QString>(written[i].text));
    }
    // other was the last entry appended, so its id plus one names no entry.
    QCOMPARE(store.journalText(other.id + 1), std::nullopt);
    QCOMPARE(store.journal(second), QList<JournalEntry> { other });

    const QDateTime marking(QDate(2026, 12, 13), QTime(9, 0), Qt::UTC);
    store.setClock([marking] { return marking; });
    // A mark needs a reason, kept on one line.
    for (const QString &none : { QString(), QStringLiteral("  \n\t ") }) {
        // Empty and blank-only reasons are refused with the same message, and the journal is
        // unchanged.
        QVERIFY(!store.markErroneous(firstKey, written[1].id, none));
        QCOMPARE(store.problem(), QStringLiteral("Укажите причину, по которой запись ошибочна."));
    }
    QCOMPARE(store.journal(first), written);
    // Worked: " масса  другого\nпациента " is kept as "масса другого пациента": trimmed, with each
    // run of blanks and line breaks made one space.
    QVERIFY(store.markErroneous(firstKey, written[1].id, QStringLiteral(" масса  другого\nпациента ")));
    store.setClock([marking] { return marking.addSecs(3600); });
    // An hour later a second mark succeeds yet changes nothing: time and reason of the first stay.
    QVERIFY(store.markErroneous(firstKey, written[1].id, QStringLiteral("иная причина"))); // the first mark stays
    const std::optional<JournalEntry> marked = store.journalEntry(written[1].id);
    // markedErroneous holds the first mark's time.
    QVERIFY(marked && marked->markedErroneous && writtenAt(*marked->markedErroneous, marking));
    written[1].markedErroneous = marked->markedErroneous;
    written[1].markReason = QStringLiteral("масса другого пациента");
    QCOMPARE(store.journal(first), written);
}

void TestPatientStore::journalEntriesCannotBeChanged()
{
    // The file itself refuses changes made past the program: raw UPDATEs of text, opening, figures
    // or inputs all fail.
    FILE_STORE_ONLY();
    const QString file = storeName();
    {
        PatientStore store(file);
        QVERIFY(store.add(patient(QStringLiteral("1"))));
        JournalEntry made
            = entry(QDateTime::currentDateTimeUtc(), QStringLiteral("Окно"), QStringLiteral("как было\n"));
        QVERIFY(store.appendToJournal(store.find(QStringLiteral("1"))->key(), made));
    }
    RawDatabase raw(file);
    for (const char *change : { "text = 'иначе'", "opening = 'другое'", "key_figures = '[]'", "inputs = '[]'" })
        QVERIFY2(!raw.exec(QStringLiteral("UPDATE journal SET %1").arg(QLatin1String(change))), change);
    // A mark is given once, with its reason.
    QVERIFY(!raw.exec(QStringLiteral("UPDATE journal SET marked_erroneous = '2026-12-13T09:00:00.000Z'")));
    // A reason without a mark is refused too; mark and reason together are accepted once.
    QVERIFY(!raw.exec(QStringLiteral("UPDATE journal SET mark_reason = 'без отметки'")));
    QVERIFY(raw.exec(
        QStringLiteral("UPDATE journal SET marked_erroneous = '2026-12-13T09:00:00.000Z', mark_reason = 'причина'")));
    // A mark cannot be taken off, nor its reason changed.
    QVERIFY(!raw.exec(QStringLiteral("UPDATE journal SET marked_erroneous = NULL")));
    QVERIFY(!raw.exec(QStringLiteral("UPDATE journal SET mark_reason = 'другая причина'")));
    // The text is still as written.
    QSqlQuery text(raw.db());
    QVERIFY(text.exec(QStringLiteral("SELECT text FROM journal")) && text.next());
    QCOMPARE(text.value(0).toString(), QStringLiteral("как было\n"));
}

void TestPatientStore::journalTextWithoutControls_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    // Each row shows how control characters are kept: bell, escape, tab and carriage return become
    // a space, NUL is dropped, line feeds stay.
    QTest::newRow("bell") << QStringLiteral("Ф.И.О.: Петров\a\n") << QStringLiteral("Ф.И.О.: Петров \n");
    QTest::newRow("null") << QStringLiteral("Масса") + QChar(0) + QStringLiteral("тела, кг: 70\n")
                          << QStringLiteral("Масса тела, кг: 70\n");
    // Worked: ESC before "[31m" becomes a space, so the line reads " [31mОкно [0m".
    QTest::newRow("escape") << QStringLiteral("\x1b[31mОкно\x1b[0m\n") << QStringLiteral(" [31mОкно [0m\n");
    QTest::newRow("tab") << QStringLiteral("Окно\tрасчет\n") << QStringLiteral("Окно расчет\n");
    QTest::newRow("carriage return") << QStringLiteral("Окно\r\nМасса\n") << QStringLiteral("Окно \nМасса\n");
    QTest::newRow("line breaks kept") << QStringLiteral("Окно\n\nМасса\n") << QStringLiteral("Окно\n\nМасса\n");
}

void TestPatientStore::journalTextWithoutControls()
{
    QFETCH(QString, text);
    QFETCH(QString, kept);
    const QString file = storeName();
    PatientStore store(file);
    QVERIFY(store.add(patient(QStringLiteral("1"))));
    const patients::PatientKey key = store.find(QStringLiteral("1"))->key();
    // The window name is given the same text, so it is cleaned the same way.
    JournalEntry made = entry(QDateTime::currentDateTimeUtc(), text, text);
    QVERIFY(store.appendToJournal(key, made));
    // appendToJournal writes the cleaned text back into made.
    QCOMPARE(made.text, kept);
    QCOMPARE(made.window, kept);
    QCOMPARE(store.journal(key.id), QList<JournalEntry> { made });
    QCOMPARE(store.journalText(made.id), std::optional<QString>(kept));

    // Put on the journal as it was by a program that kept them, it is read without them too (the
    // reading is the same for the ward's store).
    if (m_ward)
        return;
    {
        // A raw insert bypasses the cleaning on writing, so only the cleaning on reading can give
        // the text checked.
        RawDatabase raw(file);
        QSqlQuery insert(raw.db());
        insert.prepare(QStringLiteral("INSERT INTO journal (patient_id, written, program, window, text) "
                                      "VALUES (?, '2026-12-13T08:00:00.000Z', 'tavrel', 'Окно', ?)"));
        insert.addBindValue(key.id);
        insert.addBindValue(text);
        QVERIFY(insert.exec());
    }
    // The raw entry, with its earlier time, is the oldest, last in the newest-first journal.
    QCOMPARE(store.journal(key.id).constLast().text, kept);
}

void TestPatientStore::journalFaultWritesNothing()
{
    FILE_STORE_ONLY();
    const QString file = storeName();
    PatientStore store(file);
    QVERIFY(store.add(patient(QStringLiteral("1"))));
    const patients::PatientKey key = store.find(QStringLiteral("1"))->key();
    const qint64 id = key.id;

    // No such patient: the entry belongs to no one and is refused.
    JournalEntry orphan = entry(QDateTime::currentDateTimeUtc(), QStringLiteral("Окно"), QStringLiteral("x\n"));
    // A key whose id is one past the only patient names nobody; the append is refused and the
    // entry's id stays 0.
    QVERIFY(!store.appendToJournal({ id + 1, key.caseNumber }, orphan));
    QVERIFY(!store.problem().isEmpty());
    QCOMPARE(orphan.id, 0);

    // Another program keeps the store busy beyond the wait.
    {
        RawDatabase raw(file);
        // BEGIN IMMEDIATE takes the write lock at once and holds it, so the store's append waits
        // and then gives up as busy.
        QVERIFY(raw.exec(QStringLiteral("BEGIN IMMEDIATE")));
        JournalEntry blocked = entry(QDateTime::currentDateTimeUtc(), QStringLiteral("Окно"), QStringLiteral("y\n"));
        QVERIFY(!store.appendToJournal(key, blocked));
        QVERIFY2(store.problem().contains(QStringLiteral("занята")), qPrintable(store.problem()));
        QVERIFY(raw.exec(QStringLiteral("ROLLBACK")));
    }
    // Neither refused append left a row.
    QCOMPARE(store.journal(id), QList<JournalEntry>());
    QCOMPARE(countOf(QStringLiteral("journal")), 0);

    // The store usable again once the other program is done.
    JournalEntry later = entry(QDateTime::currentDateTimeUtc(), QStringLiteral("Окно"), QStringLiteral("z\n"));
    // After ROLLBACK the lock is free and the store writes again.
    QVERIFY2(store.appendToJournal(key, later), qPrintable(store.problem()));
    QCOMPARE(store.journal(id).size(), 1);
}

void TestPatientStore::twoProcessesAppendingToJournal()
{
    const QString file = storeName();
    {
        PatientStore store(file);
        QVERIFY(store.add(patient(QStringLiteral("1"))));
    }
    // 1000 entries from each of two processes go into one patient's journal at the same time.
    constexpr int count = 1000;
    QProcess first;
    QProcess second;
    // On the ward's server, two doctors, each as their own role.
    const QStringList doctors = { QStringLiteral("ivanova"), QStringLiteral("petrov") };
    // first runs as ivanova, second as petrov; in the file run storeAs gives both the same file.
    for (QProcess *process : { &first, &second }) {
        process->start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--journal-writer"), storeAs(doctors[process == &first ? 0 : 1]), QStringLiteral("1"),
                QString::number(count) });
    }
    QVERIFY(first.waitForFinished(100000));
    QVERIFY(second.waitForFinished(100000));
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.readAll() + second.readAll(), QByteArray());

    PatientStore store(file);
    const QList<JournalEntry> journal = store.journal(store.find(QStringLiteral("1"))->id);
    // No entry is lost: 2000 in all, and on the server each role is the author of exactly its
    // 1000.
    QCOMPARE(journal.size(), 2 * count);
    if (m_ward) {
        for (const QString &doctor : doctors) {
            QCOMPARE(std::count_if(journal.cbegin(), journal.cend(),
                         [&doctor](const JournalEntry &made) { return made.author == doctor; }),
                count);
        }
    }
}

// Helper modes are chosen by exact argument count, so test options never reach them; anything else
// runs the tests.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 5 && arguments[1] == QLatin1String("--writer"))
        return writer(arguments[2], arguments[3], arguments[4].toInt());
    if (arguments.size() == 5 && arguments[1] == QLatin1String("--journal-writer"))
        return journalWriter(arguments[2], arguments[3], arguments[4].toInt());
    // Opens the store in FILE and exits 0 on success; otherwise prints the problem to standard
    // error and exits 1, which placeRefusedUntouched reads.
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--open")) {
        PatientStore store(arguments[2]);
        if (store.open())
            return 0;
        std::fprintf(stderr, "%s\n", store.problem().toLocal8Bit().constData());
        return 1;
    }
    QStringList testArguments = arguments;
    // "--ward" is removed before QTest reads the arguments, as it is no option of QTest's.
    const bool ward = testArguments.removeAll(QStringLiteral("--ward")) > 0;
    TestPatientStore test(ward);
    return QTest::qExec(&test, testArguments);
}

#include "test_patient_store.moc"
