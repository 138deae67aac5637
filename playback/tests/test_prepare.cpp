#include "playback/playback.h"

#include <QTest>

#include <vector>

// prepare() runs before any QApplication exists; so does this test.
class TestPrepare : public QObject
{
    Q_OBJECT
private slots:
    void takesScenarioOutOfArguments_data();
    void takesScenarioOutOfArguments();
};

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
    QTest::newRow("scenario selects offscreen")
        << QStringList { "--scenario", "a.scn" } << QByteArray() << QStringList {} << "a.scn"
        << "" << QByteArray("offscreen");
    QTest::newRow("standard input") << QStringList { "--scenario", "-" } << QByteArray() << QStringList {} << "-"
                                    << "" << QByteArray("offscreen");
    QTest::newRow("other arguments stay in order")
        << QStringList { "-a", "--scenario", "a.scn", "-b" } << QByteArray() << QStringList { "-a", "-b" } << "a.scn"
        << "" << QByteArray("offscreen");
    QTest::newRow("environment chooses the platform")
        << QStringList { "--scenario", "a.scn" } << QByteArray("xcb") << QStringList {} << "a.scn"
        << "" << QByteArray("xcb");
    QTest::newRow("command line chooses the platform")
        << QStringList { "-platform", "minimal", "--scenario", "a.scn" } << QByteArray()
        << QStringList { "-platform", "minimal" } << "a.scn"
        << "" << QByteArray();
    QTest::newRow("command line chooses the platform with two dashes")
        << QStringList { "--platform", "minimal", "--scenario", "a.scn" } << QByteArray()
        << QStringList { "--platform", "minimal" } << "a.scn"
        << "" << QByteArray();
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

    if (platformBefore.isEmpty())
        qunsetenv("QT_QPA_PLATFORM");
    else
        qputenv("QT_QPA_PLATFORM", platformBefore);

    std::vector<QByteArray> storage { "program" };
    for (const QString &argument : std::as_const(arguments))
        storage.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &argument : storage)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int argc = int(storage.size());

    const playback::Options options = playback::prepare(argc, argv.data());

    QStringList left;
    for (int i = 1; i < argc; ++i)
        left << QString::fromLocal8Bit(argv[size_t(i)]);
    QCOMPARE(left, remaining);
    QCOMPARE(argv[size_t(argc)], nullptr);
    QTEST(options.scenarioFile, "scenario");
    QTEST(options.problem, "problem");
    QTEST(qgetenv("QT_QPA_PLATFORM"), "platformAfter");
}

int main(int argc, char *argv[])
{
    TestPrepare test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_prepare.moc"
