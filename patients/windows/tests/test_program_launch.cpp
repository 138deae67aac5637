// Another program of the set found and started with the current patient, through a launcher
// that records instead of starting anything.

#include "patients/patient_session.h"
#include "patients/windows/program_launch.h"

#include <QTemporaryDir>
#include <QTest>

using patients::PatientSession;
using patients::ProgramLauncher;

// Each test builds a ProgramLauncher from three lambdas: one says whether a file exists, one gives
// what the PATH search finds, and one records the program and arguments instead of starting them.
// startWithPatient therefore runs its whole search without launching anything, and the result is
// read back from the captured variables.
class TestProgramLaunch : public QObject
{
    Q_OBJECT

private slots:
    void found_data();
    void found();
    void arguments_data();
    void arguments();
};

void TestProgramLaunch::found_data()
{
    // The existence lambda answers true only for paths in this list, and "started" is compared
    // with the path the recorder received.
    QTest::addColumn<QStringList>("programs"); // executable files that exist
    QTest::addColumn<QString>("onPath"); // what the search of PATH finds
    QTest::addColumn<bool>("starts");
    QTest::addColumn<QString>("started"); // empty: nothing started
    QTest::addColumn<QString>("message"); // part of the message; empty: none

    const QString beside = QStringLiteral("/opt/icu/bin/fluids");
    const QString sibling = QStringLiteral("/opt/icu/fluids/fluids");
    const QString path = QStringLiteral("/usr/bin/fluids");
    // Both the file in the launcher's folder and the sibling-folder file exist, and PATH also has
    // one, yet the expected start is "beside": the file in /opt/icu/bin is preferred over both.
    QTest::newRow("beside") << QStringList { beside, sibling } << path << true << beside << QString();
    QTest::newRow("in the build tree's sibling folder")
        << QStringList { sibling } << path << true << sibling << QString();
    // With no file existing, the path returned by the PATH search is the one started.
    QTest::newRow("on PATH") << QStringList() << path << true << path << QString();
    // Nothing exists and PATH finds nothing, so the recorder is never called and startedProgram
    // stays empty; the message must then contain this text and the program's name.
    QTest::newRow("missing") << QStringList() << QString() << true << QString() << "не найдена";
    // The file is found, but the recorder returns false, so the start was tried with that path and
    // a message still comes back.
    QTest::newRow("cannot start") << QStringList { beside } << QString() << false << beside << "не удалось запустить";
}

void TestProgramLaunch::found()
{
    QFETCH(QStringList, programs);
    QFETCH(QString, onPath);
    QFETCH(bool, starts);
    QFETCH(QString, started);
    QFETCH(QString, message);

    QString startedProgram;
    ProgramLauncher launcher {
        QStringLiteral("/opt/icu/bin"),
        [&programs](const QString &file) { return programs.contains(file); },
        [&onPath](const QString &name) { return name == QLatin1String("fluids") ? onPath : QString(); },
        [&startedProgram, starts](const QString &program, const QStringList &) {
            startedProgram = program;
            return starts;
        },
    };
    // No session is passed, so this test checks only the search; the arguments test covers what is
    // passed from a session.
    const QString shown = patients::startWithPatient(QStringLiteral("fluids"), nullptr, launcher);
    QCOMPARE(startedProgram, started);
    // An empty returned string means the start went through with nothing to show.
    if (message.isEmpty())
        QCOMPARE(shown, QString());
    else
        QVERIFY2(shown.contains(message) && shown.contains(QLatin1String("fluids")), qPrintable(shown));
}

void TestProgramLaunch::arguments_data()
{
    QTest::addColumn<bool>("givenStore"); // "--patients" given; else a scenario's private store
    QTest::addColumn<QString>("current"); // the current patient's number; empty: none
    QTest::newRow("given store, no patient") << true << QString();
    // A case number with spaces, a semicolon and a shell command checks that it reaches the
    // program as one list element, neither split nor interpreted.
    QTest::newRow("given store, a patient") << true << QStringLiteral("ИБ 1; rm -rf ~");
    QTest::newRow("private store, a patient") << false << QStringLiteral("ИБ-2");
}

void TestProgramLaunch::arguments()
{
    QFETCH(bool, givenStore);
    QFETCH(QString, current);

    QTemporaryDir dir;
    const QString given = dir.filePath(QStringLiteral("patients.sqlite"));
    PatientSession session(givenStore ? given : QString(), !givenStore, nullptr);
    if (!current.isEmpty()) {
        patients::PatientData patient;
        patient.caseNumber = current;
        // The patient must be in the store before choose can make it current.
        QVERIFY(session.store().add(patient));
        QVERIFY(session.choose(current));
    }
    const QString file = session.store().file();
    QVERIFY(givenStore ? file == given : file != given);

    QStringList handed;
    ProgramLauncher launcher {
        QStringLiteral("/opt/icu/bin"),
        [](const QString &) { return true; },
        [](const QString &) { return QString(); },
        [&handed](const QString &, const QStringList &arguments) {
            handed = arguments;
            return true;
        },
    };
    QCOMPARE(patients::startWithPatient(QStringLiteral("cardio_assess"), &session, launcher), QString());
    // "--patients" with the store's file is always handed over; "--patient" with the number is
    // added only when a patient is current.
    QStringList expected { QStringLiteral("--patients"), file };
    if (!current.isEmpty())
        expected << QStringLiteral("--patient") << current; // one argument, whatever it holds
    QCOMPARE(handed, expected);
}

QTEST_MAIN(TestProgramLaunch)
#include "test_program_launch.moc"
