// Runs one installed-style program (the path in the environment variable PROGRAM) with
// command lines a user or a menu entry may give it, and checks what it prints and its exit
// status. A scenario on standard input prints the open windows, so that a run that should
// stop before any window shows it by printing nothing.

#include "patients/patient_store.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// Test cases for one program's command line. initTestCase runs before any data function and sets
// m_program and m_name. The data functions read m_name to pick rows and switches that only
// cardio_assess accepts.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void commandLine_data();
    void commandLine();
    void version();
    void withoutDisplay_data();
    void withoutDisplay();
    void patients_data();
    void patients();

private:
    // Path taken from PROGRAM; it stays empty until initTestCase has run.
    QString m_program;
    // File name of the program, such as cardio_assess; the expected version line starts with it.
    QString m_name;
};

namespace
{

// Outcome of one run. A status of -1 with empty texts means the program did not finish in time or
// crashed, so it matches none of the expected statuses 0, 1 or 2.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// Feeds SCENARIO to standard input, then closes it so the program reads end of input after it. An
// empty scenario closes the input at once. Both streams are read only after the process has
// exited.
Run run(const QString &program, const QStringList &arguments, const QByteArray &scenario,
    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.write(scenario);
    process.closeWriteChannel();
    Run result;
    // Waits at most 60000 ms. A hung or crashed program leaves the default Run, and the caller's
    // status check then fails.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = process.exitCode();
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

} // namespace

void TestCommandLine::initTestCase()
{
    m_program = qEnvironmentVariable("PROGRAM");
    // A failed check here fails initTestCase, so no row runs against a wrong path.
    QVERIFY2(QFileInfo(m_program).isExecutable(), "PROGRAM names no program");
    m_name = QFileInfo(m_program).fileName();
}

void TestCommandLine::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // printed on standard output, at its start
    QTest::addColumn<QString>("err"); // printed on standard error, anywhere

    const QString windows = QStringLiteral("windows = ");
    const QString usage = QStringLiteral("Использование: ");
    // cardio_assess's splash is not what these rows are about; "-ns" leaves it out.
    const bool cardio = m_name == QLatin1String("cardio_assess");
    // Only cardio_assess gets "-ns". The other programs would report it as an unknown switch and
    // exit with status 2.
    const QStringList quiet = cardio ? QStringList { QStringLiteral("-ns") } : QStringList {};
    const QStringList scenario { QStringLiteral("--scenario"), QStringLiteral("-") };

    QTest::newRow("plain start") << quiet + scenario << 0 << windows << QString();
    QTest::newRow("--help") << quiet + QStringList { "--help" } << 0 << usage << QString();
    QTest::newRow("-h") << QStringList { "-h" } << 0 << usage << QString();
    QTest::newRow("help after a scenario") << scenario + QStringList { "--help" } << 0 << usage << QString();
    QTest::newRow("Qt's -platform passes to Qt")
        << quiet + QStringList { "-platform", "offscreen" } + scenario << 0 << windows << QString();
    QTest::newRow("Qt's -style passes to Qt")
        << quiet + QStringList { "-style", "fusion" } + scenario << 0 << windows << QString();
    // A wrong command line gives status 2. Standard error names the offending word in «». A switch
    // appears without its dashes ("bogus", "q"); a plain argument appears whole ("notes.txt").
    QTest::newRow("unknown long switch") << quiet + QStringList { "--bogus" } + scenario << 2 << QString()
                                         << QStringLiteral("«bogus»");
    QTest::newRow("unknown short switch")
        << quiet + QStringList { "-q" } + scenario << 2 << QString() << QStringLiteral("«q»");
    QTest::newRow("unknown switch, usage follows")
        << quiet + QStringList { "--bogus" } + scenario << 2 << QString() << usage;
    QTest::newRow("unexpected argument") << quiet + QStringList { "notes.txt" } + scenario << 2 << QString()
                                         << QStringLiteral("«notes.txt»");
    // An unknown switch wins over --help: status 2 and usage on standard error, not status 0.
    QTest::newRow("unknown switch with --help") << QStringList { "--bogus", "--help" } << 2 << QString() << usage;

    if (cardio) {
        // Every spelling of the splash switch, read by the program and left alone by the parser:
        // the main window is the only one, at once.
        const QString mainOnly = QStringLiteral("windows = \"MainForm\"\n");
        // A dash or a slash, in any case, is accepted as the splash switch.
        for (const char *spelling : { "-ns", "-NS", "-nS", "/ns", "/NS", "/Ns" }) {
            QTest::addRow("splash switch %s", spelling)
                << QStringList { QString::fromLatin1(spelling) } + scenario << 0 << mainOnly << QString();
        }
        QTest::newRow("both splash switches") << QStringList { "/ns", "-NS" } + scenario << 0 << mainOnly << QString();
        QTest::newRow("splash switch with a Qt switch")
            << QStringList { "-platform", "offscreen", "/NS" } + scenario << 0 << mainOnly << QString();
        // "--ns" is read as an unknown long switch named "ns". "/ns1" is reported whole, "/" and
        // all.
        QTest::newRow("splash switch misspelt")
            << QStringList { "--ns" } + scenario << 2 << QString() << QStringLiteral("«ns»");
        QTest::newRow("splash switch with a value")
            << QStringList { "/ns1" } + scenario << 2 << QString() << QStringLiteral("«/ns1»");
    }
}

void TestCommandLine::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    // Every row gets the same scenario. A row that should stop before any window therefore leaves
    // standard output empty.
    const Run result = run(m_program, arguments, "print windows\n");
    QCOMPARE(result.status, status);
    // An empty expectation requires nothing at all on standard output; otherwise only the start is
    // matched.
    if (out.isEmpty())
        QCOMPARE(result.out, QString());
    else
        QVERIFY2(result.out.startsWith(out), qPrintable(result.out));
    // With no expected error, standard error may hold other notices, but never the usage text.
    if (err.isEmpty())
        QVERIFY2(!result.err.contains(QLatin1String("Использование")), qPrintable(result.err));
    else
        QVERIFY2(result.err.contains(err), qPrintable(result.err));
}

void TestCommandLine::version()
{
    for (const char *spelling : { "--version", "-v" }) {
        const Run result = run(m_program, { QString::fromLatin1(spelling) }, QByteArray());
        QCOMPARE(result.status, 0);
        // ICU_VERSION must expand to a string literal, since it is joined to " " and "\n" at
        // compile time. The whole output must be this one line.
        QCOMPARE(result.out, m_name + QStringLiteral(" " ICU_VERSION "\n"));
    }
}

// As on a server or in a terminal without a desktop: no display, no platform chosen.
void TestCommandLine::withoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // printed on standard output, at its start
    QTest::addColumn<QString>("err"); // printed on standard error, anywhere

    // An empty value leaves DISPLAY unset; a value sets DISPLAY to it.
    QTest::addColumn<QString>("display"); // DISPLAY, none when empty

    const QString usage = QStringLiteral("Использование: ");
    const QString version = m_name + QStringLiteral(" " ICU_VERSION "\n");
    // An X display number nothing listens on.
    const QString unreachable = QStringLiteral(":97");
    QTest::newRow("--version") << QStringList { "--version" } << 0 << version << QString() << QString();
    QTest::newRow("--help") << QStringList { "--help" } << 0 << usage << QString() << QString();
    QTest::newRow("unknown switch") << QStringList { "--bogus" } << 2 << QString() << usage << QString();
    // A plain start with no display exits with status 1. Standard output stays empty, and the
    // reason on standard error mentions DISPLAY.
    QTest::newRow("plain start: no windows, a reason")
        << QStringList { "-ns" } << 1 << QString() << QStringLiteral("DISPLAY") << QString();
    // These rows require --version and -h to succeed even when DISPLAY is set but cannot be
    // reached.
    QTest::newRow("--version, display out of reach")
        << QStringList { "--version" } << 0 << version << QString() << unreachable;
    QTest::newRow("-h, display out of reach") << QStringList { "-h" } << 0 << usage << QString() << unreachable;
}

void TestCommandLine::withoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, display);

    // "-ns" is cardio_assess's; the others take it for a wrong switch.
    if (m_name != QLatin1String("cardio_assess") && arguments == QStringList { "-ns" })
        arguments.clear();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // All three variables are removed, so the program cannot find a display or platform in its
    // environment. Only the unreachable rows put DISPLAY back.
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QString::fromLatin1(name));
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    const Run result = run(m_program, arguments, QByteArray(), environment);
    QCOMPARE(result.status, status);
    QVERIFY2(result.out.startsWith(out), qPrintable(result.out));
    // startsWith with an empty prefix always holds, so an empty expectation is checked here as an
    // exactly empty output.
    if (out.isEmpty())
        QCOMPARE(result.out, QString());
    // Nothing but what the program says itself (the toolkit's notices on the test machine's
    // runtime folder aside).
    QStringList said = result.err.split(u'\n', Qt::SkipEmptyParts);
    // Drops the toolkit's QStandardPaths notices. For rows expecting no error, nothing else may
    // remain; rows expecting an error only search the raw text.
    said.removeIf([](const QString &line) { return line.startsWith(QLatin1String("QStandardPaths:")); });
    if (err.isEmpty())
        QCOMPARE(said, QStringList());
    else
        QVERIFY2(result.err.contains(err), qPrintable(result.err));
}

void TestCommandLine::patients_data()
{
    QTest::addColumn<QStringList>("arguments"); // "STORE" stands for a store holding patient "ИБ-1"
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // printed on standard output, at its start
    QTest::addColumn<QString>("err"); // printed on standard error, anywhere

    const QString windows = QStringLiteral("windows = ");
    const QString quiet
        = m_name == QLatin1String("cardio_assess") ? QStringLiteral("-ns") : QStringLiteral("-platform");
    // Holds "-ns" for cardio_assess and is empty for every other program.
    const QStringList start = quiet == QLatin1String("-ns") ? QStringList { quiet } : QStringList {};
    const QStringList scenario { QStringLiteral("--scenario"), QStringLiteral("-") };
    const QString unknown = QStringLiteral("нет пациента с таким номером");

    // patients() replaces the whole argument STORE with the path of a store holding ИБ-1.
    QTest::newRow("a patient of the store")
        << start + QStringList { "--patients", "STORE", "--patient", "ИБ-1" } + scenario << 0 << windows << QString();
    QTest::newRow("a store, no patient") << start + QStringList { "--patients", "STORE" } + scenario << 0 << windows
                                         << QString();
    QTest::newRow("a number the store does not hold")
        << start + QStringList { "--patients", "STORE", "--patient", "ИБ-404" } + scenario << 2 << QString() << unknown;
    // A value after --patient is taken as a number even when it looks like a switch. It is then
    // reported as unknown, with status 2.
    QTest::newRow("a number that looks like a switch of the program")
        << start + QStringList { "--patients", "STORE", "--patient", "/ns" } + scenario << 2 << QString() << unknown;
    QTest::newRow("a number that looks like an option")
        << start + QStringList { "--patients", "STORE", "--patient", "-NS" } + scenario << 2 << QString() << unknown;
    // The user's own store does hold ИБ-1 (see patients()), yet without --patients a scenario run
    // must not find it there.
    QTest::newRow("a scenario without a store reads no user's patients")
        << start + QStringList { "--patient", "ИБ-1" } + scenario << 2 << QString() << unknown;
    // patients() replaces NEWER with a database whose user_version is one above schemaVersion.
    QTest::newRow("a store of a newer version") << start + QStringList { "--patients", "NEWER", "--patient", "ИБ-1" }
            + scenario << 2 << QString() << QStringLiteral("более новой версией");
    // --patients at the very end has no file to take. The error names the option, and the run
    // stops with status 2.
    QTest::newRow("--patients without a file")
        << start + scenario + QStringList { "--patients" } << 2 << QString() << QStringLiteral("«--patients»");
    QTest::newRow("a journal entry without a patient")
        << start + QStringList { "--patients", "STORE", "--journal-entry", "1" } + scenario << 2 << QString()
        << QStringLiteral("только вместе с пациентом");
    QTest::newRow("a journal entry the patient's journal does not hold")
        << start + QStringList { "--patients", "STORE", "--patient", "ИБ-1", "--journal-entry", "404" } + scenario << 2
        << QString() << QStringLiteral("нет записи с таким номером");
    QTest::newRow("--patient without a number")
        << start + scenario + QStringList { "--patient" } << 2 << QString() << QStringLiteral("«--patient»");
}

void TestCommandLine::patients()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    // The user's own data folder, holding patient ИБ-1, and a temporary folder, both watched.
    QTemporaryDir home;
    // All three folders and their contents are deleted when the row ends.
    QTemporaryDir temporary;
    QTemporaryDir runtime; // Qt makes one in the temporary folder when it finds none fit for use
    const QString userStore = home.filePath(QStringLiteral("icu-desktop/patients.sqlite"));
    const QString store = home.filePath(QStringLiteral("given.sqlite"));
    // Both stores get the same single patient. A failed add fails the row before the program is
    // started.
    for (const QString &file : { userStore, store }) {
        patients::PatientStore patients(file);
        patients::PatientData data;
        data.caseNumber = QStringLiteral("ИБ-1");
        QVERIFY(patients.add(data));
    }
    const QString newer = home.filePath(QStringLiteral("newer.sqlite"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        db.setDatabaseName(newer);
        QVERIFY(db.open());
        QSqlQuery query(db);
        // One version past the store's own, which the program must refuse with "более новой
        // версией".
        QVERIFY(query.exec(QStringLiteral("PRAGMA user_version = %1").arg(patients::PatientStore::schemaVersion + 1)));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    // The anchors make only an argument that is exactly STORE or NEWER get replaced, never a part
    // of one.
    arguments.replaceInStrings(QRegularExpression(QStringLiteral("^STORE$")), store);
    arguments.replaceInStrings(QRegularExpression(QStringLiteral("^NEWER$")), newer);
    // Taken after the three stores exist. entryList does not recurse, so files inside icu-desktop
    // are not compared, only the top level of the home folder.
    const QStringList homeBefore = QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    // Temporary and runtime folders are redirected, so files the program leaves there can be found
    // and checked.
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    const Run result = run(m_program, arguments, "print windows\n", environment);
    QCOMPARE(result.status, status);
    if (out.isEmpty())
        QCOMPARE(result.out, QString());
    else
        QVERIFY2(result.out.startsWith(out), qPrintable(result.out));
    if (!err.isEmpty())
        QVERIFY2(result.err.contains(err), qPrintable(result.err));
    // Nothing about a patient is printed, not even the number asked for.
    QVERIFY2(!result.err.contains(QStringLiteral("ИБ-")), qPrintable(result.err));
    QVERIFY2(!result.out.contains(QStringLiteral("ИБ-")), qPrintable(result.out));
    // The store is opened only when a patient is asked for; a private one is gone at exit.
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), homeBefore);
    // Hidden is included so that dot-files left in the temporary folder count too. The folder must
    // end up empty.
    QCOMPARE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

// The test itself opens no window; it only starts the program as a separate process.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
