/*
 * Checks playback::prepare as it takes --scenario and its file out of a real argc/argv before any
 * application object exists, reports problems in its Options, and sets QT_QPA_PLATFORM. Each row
 * first sets or clears the display and platform variables, then calls prepared(). It then reads
 * the environment and desktop::windowsWithoutDisplay() to see what prepare decided. The
 * environment is shared by the whole process, so rows set the variables they depend on themselves.
 */
#include "playback/playback.h"

#include "desktop/display_platform.h"

#include <QTest>

#include <vector>

// prepare() runs before any QApplication exists; so does this test.
class TestPrepare : public QObject
{
    Q_OBJECT
private slots:
    void takesScenarioOutOfArguments_data();
    void takesScenarioOutOfArguments();
    void offscreenWithoutDisplay_data();
    void offscreenWithoutDisplay();
};

namespace
{

// What remains of the arguments after prepare, without the program name, together with what
// prepare returned.
struct Prepared {
    QStringList remaining;
    playback::Options options;
};

// Builds a null-terminated argv of local 8-bit strings behind a program name, calls prepare, and
// reads back the first argc entries it leaves. Pointers are taken only after storage is complete,
// so vector growth cannot move the bytes they point into.
Prepared prepared(const QStringList &arguments)
{
    std::vector<QByteArray> storage { "program" };
    for (const QString &argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &argument : storage)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // argc counts the program name. It is read again after the call, and the loop below trusts
    // whatever value prepare leaves.
    int argc = int(storage.size());

    Prepared result;
    result.options = playback::prepare(argc, argv.data());
    for (int i = 1; i < argc; ++i)
        result.remaining << QString::fromLocal8Bit(argv[size_t(i)]);
    // The entry at the new argc must still be the null end mark. For -a --scenario a.scn -b, argc
    // goes from 5 to 3 and argv[3] must be null; otherwise the extra marker makes the comparison
    // fail.
    if (argv[size_t(argc)] != nullptr)
        result.remaining << QStringLiteral("(no end mark)");
    return result;
}

// An empty value unsets the variable, so QByteArray() in a row means absent, not set to nothing.
void setEnvironment(const char *name, const QByteArray &value)
{
    if (value.isEmpty())
        qunsetenv(name);
    else
        qputenv(name, value);
}

} // namespace

// Rows give the arguments and the platform set beforehand, then the arguments left, the scenario
// file, the problem text and QT_QPA_PLATFORM after prepare. An empty platform means unset.
void TestPrepare::takesScenarioOutOfArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("platformBefore");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QByteArray>("platformAfter");

    QTest::newRow("no scenario: nothing changes")
        << QStringList { "-style", "fusion" } << QByteArray() << QStringList { "-style", "fusion" } << ""
        << "" << QByteArray();
    // A scenario alone selects offscreen even though DISPLAY is set.
    QTest::newRow("scenario selects offscreen")
        << QStringList { "--scenario", "a.scn" } << QByteArray() << QStringList {} << "a.scn"
        << "" << QByteArray("offscreen");
    QTest::newRow("standard input") << QStringList { "--scenario", "-" } << QByteArray() << QStringList {} << "-"
                                    << "" << QByteArray("offscreen");
    QTest::newRow("other arguments stay in order")
        << QStringList { "-a", "--scenario", "a.scn", "-b" } << QByteArray() << QStringList { "-a", "-b" } << "a.scn"
        << "" << QByteArray("offscreen");
    // A platform already in the environment is kept.
    QTest::newRow("environment chooses the platform")
        << QStringList { "--scenario", "a.scn" } << QByteArray("xcb") << QStringList {} << "a.scn"
        << "" << QByteArray("xcb");
    // A platform on the command line, with one dash or two, stays in the arguments and leaves the
    // environment unset.
    QTest::newRow("command line chooses the platform")
        << QStringList { "-platform", "minimal", "--scenario", "a.scn" } << QByteArray()
        << QStringList { "-platform", "minimal" } << "a.scn"
        << "" << QByteArray();
    QTest::newRow("command line chooses the platform with two dashes")
        << QStringList { "--platform", "minimal", "--scenario", "a.scn" } << QByteArray()
        << QStringList { "--platform", "minimal" } << "a.scn"
        << "" << QByteArray();
    // A bad --scenario leaves the file empty and gives a problem message. The option is still
    // removed and offscreen still chosen.
    QTest::newRow("scenario without file")
        << QStringList { "--scenario" } << QByteArray() << QStringList {} << ""
        << "--scenario needs a FILE (or - for standard input)" << QByteArray("offscreen");
    QTest::newRow("scenario given twice")
        << QStringList { "--scenario", "a.scn", "--scenario", "b.scn" } << QByteArray() << QStringList {} << ""
        << "--scenario is given twice" << QByteArray("offscreen");
}

void TestPrepare::takesScenarioOutOfArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, platformBefore);
    QFETCH(QStringList, remaining);

    // As on a desktop: a display is there.
    setEnvironment("DISPLAY", ":0");
    setEnvironment("QT_QPA_PLATFORM", platformBefore);
    const Prepared result = prepared(arguments);
    QCOMPARE(result.remaining, remaining);
    QTEST(result.options.scenarioFile, "scenario");
    QTEST(result.options.problem, "problem");
    QTEST(qgetenv("QT_QPA_PLATFORM"), "platformAfter");
    // DISPLAY is set in every row here, so prepare never reports windows without a display.
    QVERIFY(!desktop::windowsWithoutDisplay());
}

// Without a display the toolkit would abort before --help or --version is answered.
void TestPrepare::offscreenWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("platformBefore");
    QTest::addColumn<QByteArray>("platformAfter");
    // withoutDisplay is true only for --version with no display, no platform and no scenario. Help
    // and version on a display still choose offscreen but do not count as being without a display.
    QTest::addColumn<bool>("withoutDisplay");

    const QByteArray none;
    const QByteArray offscreen("offscreen");
    QTest::newRow("no display: offscreen") << QStringList { "--version" } << none << none << none << offscreen << true;
    QTest::newRow("X display") << QStringList {} << QByteArray(":0") << none << none << none << false;
    // Help and version open no window, so they need no display, reachable or not.
    QTest::newRow("X display, --version")
        << QStringList { "--version" } << QByteArray(":0") << none << none << offscreen << false;
    QTest::newRow("X display, -h") << QStringList { "-h" } << QByteArray(":0") << none << none << offscreen << false;
    // A platform named on the command line wins over help and version: the environment stays
    // unset.
    QTest::newRow("--version on a platform chosen")
        << QStringList { "--version", "-platform", "xcb" } << QByteArray(":0") << none << none << none << false;
    QTest::newRow("Wayland display") << QStringList {} << none << QByteArray("wayland-0") << none << none << false;
    QTest::newRow("display on the command line")
        << QStringList { "-display", ":1" } << none << none << none << none << false;
    QTest::newRow("platform in the environment")
        << QStringList {} << none << none << QByteArray("xcb") << QByteArray("xcb") << false;
    QTest::newRow("platform on the command line")
        << QStringList { "-platform", "xcb" } << none << none << none << none << false;
    // With no display but a scenario, offscreen is chosen for the scenario and is not counted as a
    // missing display.
    QTest::newRow("scenario: offscreen for the scenario")
        << QStringList { "--scenario", "a.scn" } << none << none << none << offscreen << false;
}

void TestPrepare::offscreenWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, platformBefore);

    setEnvironment("DISPLAY", display);
    setEnvironment("WAYLAND_DISPLAY", waylandDisplay);
    setEnvironment("QT_QPA_PLATFORM", platformBefore);
    // The remaining arguments are not checked here, only the environment and the display flag.
    prepared(arguments);
    QTEST(qgetenv("QT_QPA_PLATFORM"), "platformAfter");
    QTEST(desktop::windowsWithoutDisplay(), "withoutDisplay");
}

// QTest::qExec runs the slots without the application object that QTEST_MAIN would create.
int main(int argc, char *argv[])
{
    TestPrepare test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_prepare.moc"
