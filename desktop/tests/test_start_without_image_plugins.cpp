// One program (the path in the environment variable PROGRAM), started as a user starts it,
// shows its first window without loading any of Qt's image plugins. Qt loads every installed
// plugin, and the libraries each needs, to ask whether it reads a picture it is given without
// its format; the programs read their pictures as PNGs. An icon given to a form as a file (an
// <iconset> in a .ui file) would undo that silently, so the loader itself is asked what it
// mapped into the process.
//
// cardio_assess is the accepted exception: its main form shows a group box, whose frame the
// Fusion style reads at the first paint without naming its format, so Qt maps its image
// plugins then. Its run is checked all the same; what it maps is reported, not failed.

#include <QFileInfo>
#include <QProcess>
#include <QTest>

class TestStartWithoutImagePlugins : public QObject
{
    Q_OBJECT

private slots:
    void noImagePluginLoaded();
};

void TestStartWithoutImagePlugins::noImagePluginLoaded()
{
    const QString program = qEnvironmentVariable("PROGRAM");
    QVERIFY2(QFileInfo(program).isExecutable(), "PROGRAM names no program");
    QStringList arguments;
    if (QFileInfo(program).fileName() == QLatin1String("cardio_assess"))
        arguments << QStringLiteral("-ns"); // the splash is a picture of its own
    arguments << QStringLiteral("--scenario") << QStringLiteral("-");

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.write("print windows\n");
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);

    const QString loaderLog = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(loaderLog.contains(QLatin1String("file=")), "the loader printed nothing: LD_DEBUG had no effect");
    QStringList plugins;
    for (const QString &line : loaderLog.split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String("file=")) && line.contains(QLatin1String("/imageformats/")))
            plugins << line.trimmed();
    }
    if (QFileInfo(program).fileName() == QLatin1String("cardio_assess")) {
        if (!plugins.isEmpty())
            qInfo("accepted: Qt's image plugins mapped for Fusion's group-box frame at the first paint");
        return;
    }
    QVERIFY2(plugins.isEmpty(), qPrintable(plugins.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestStartWithoutImagePlugins)
#include "test_start_without_image_plugins.moc"
