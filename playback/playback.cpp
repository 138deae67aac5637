#include "playback/playback.h"

#include "playback/output.h"
#include "playback/runner.h"
#include "playback/script.h"
#include "playback/window_catcher.h"

#include <QApplication>
#include <QFile>

#include <cstring>
#include <memory>
#include <utility>

namespace playback
{

namespace
{

// Playback of one scenario, from the construction of the QApplication to the end of exec().
struct Session {
    WindowCatcher windows;
    Runner runner;

    Session(const QString &fileName, const QStringList &lines)
        : runner(fileName, lines, windows)
    {
        qApp->installEventFilter(&windows);
    }
};

QString &scenarioFileName()
{
    static QString fileName;
    return fileName;
}

std::unique_ptr<Session> &currentSession()
{
    static std::unique_ptr<Session> session;
    return session;
}

std::optional<QStringList> readScenario(const QString &fileName, QString &problem, int &problemLine)
{
    QFile file;
    const bool opened = fileName == QLatin1String("-") ? file.open(stdin, QIODevice::ReadOnly)
                                                       : (file.setFileName(fileName), file.open(QIODevice::ReadOnly));
    if (!opened) {
        problem = QStringLiteral("cannot read the scenario: %1").arg(file.errorString());
        return std::nullopt;
    }
    std::optional<QStringList> lines = scenarioLines(file.readAll(), problemLine);
    if (!lines)
        problem = QStringLiteral("not UTF-8");
    return lines;
}

// Runs as the QApplication is constructed, so that playback sees every window the program
// shows, and can go on inside a modal window the program opens before its event loop.
void startSession()
{
    const QString fileName = scenarioFileName();
    QString problem;
    int problemLine = 0;
    const std::optional<QStringList> lines = readScenario(fileName, problem, problemLine);
    currentSession() = std::make_unique<Session>(fileName, lines.value_or(QStringList()));
    if (!lines)
        currentSession()->runner.refuse(problem, problemLine);
}

bool isOption(const char *argument, const char *name)
{
    // Qt reads "--platform" as "-platform".
    return std::strcmp(argument, name) == 0 || (argument[0] == '-' && std::strcmp(argument + 1, name) == 0);
}

} // namespace

Options prepare(int &argc, char **argv)
{
    Options options;
    bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--scenario") == 0) {
            if (i + 1 == argc)
                options.problem = QStringLiteral("--scenario needs a FILE (or - for standard input)");
            else if (options.hasScenario())
                options.problem = QStringLiteral("--scenario is given twice");
            if (i + 1 < argc)
                options.scenarioFile = QString::fromLocal8Bit(argv[++i]);
            continue;
        }
        if (isOption(argv[i], "-platform"))
            platformChosen = true;
        argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;

    const bool scenarioAsked = options.hasScenario() || !options.problem.isEmpty();
    // Even a scenario that cannot be played must reach exec() to report why, with no display.
    if (scenarioAsked && !platformChosen)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!options.problem.isEmpty()) {
        options.scenarioFile.clear();
    } else if (options.hasScenario()) {
        scenarioFileName() = options.scenarioFile;
        static bool sessionStartsWithApplication = false;
        if (!std::exchange(sessionStartsWithApplication, true))
            qAddPreRoutine(startSession);
    }
    return options;
}

int exec(QApplication &app, const Options &options)
{
    if (!options.problem.isEmpty()) {
        printErrorLine(options.problem);
        return 2;
    }
    if (!options.hasScenario())
        return app.exec();

    std::unique_ptr<Session> &session = currentSession();
    if (!session) { // the QApplication was made without prepare()
        scenarioFileName() = options.scenarioFile;
        startSession();
    }
    Runner &runner = session->runner;
    if (!runner.finished()) {
        runner.start();
        app.exec();
        runner.programEnded();
    }
    const int status = runner.status();
    session.reset();
    return status;
}

} // namespace playback
