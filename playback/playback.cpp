#include "playback/playback.h"

#include "playback/output.h"
#include "playback/runner.h"
#include "playback/script.h"
#include "playback/window_catcher.h"

#include "desktop/display_platform.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

#include <unistd.h>

namespace playback
{

namespace
{

// Playback of one scenario, from the construction of the QApplication to the end of exec().
struct Session {
    WindowCatcher windows;
    Runner runner;

    Session(const QString &fileName, std::unique_ptr<QIODevice> source)
        : runner(fileName, std::move(source), windows)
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

// Standard input, read once and no further than the bounds of a scenario: a pipe may have
// no line ready yet while it is still open, and a source such as /dev/zero never ends.
std::unique_ptr<QIODevice> readStandardInput(QString &problem, int &problemLine)
{
    QByteArray bytes;
    qsizetype lineStart = 0;
    int line = 1;
    char chunk[65536];
    while (true) {
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            problem = QStringLiteral("cannot read the scenario: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
            return nullptr;
        }
        if (got == 0)
            break;
        if (bytes.size() + got > largestScenario) {
            problem = QStringLiteral("the scenario is longer than %1 bytes").arg(largestScenario);
            return nullptr;
        }
        for (ssize_t i = 0; i < got; ++i) {
            if (chunk[i] == '\n') {
                ++line;
                lineStart = bytes.size() + i + 1;
            }
        }
        bytes.append(chunk, got);
        if (bytes.size() - lineStart > longestScenarioLine) {
            problem = QStringLiteral("line longer than %1 bytes").arg(longestScenarioLine);
            problemLine = line;
            return nullptr;
        }
    }
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

// The scenario, checked to be UTF-8 and within the bounds of a scenario and opened for
// reading from its start.
std::unique_ptr<QIODevice> openScenario(const QString &fileName, QString &problem, int &problemLine)
{
    std::unique_ptr<QIODevice> source;
    if (fileName == QLatin1String("-")) {
        source = readStandardInput(problem, problemLine);
        if (!source)
            return nullptr;
    } else {
        // Checked before opening: opening a named pipe waits for a writer, and a device
        // such as /dev/zero never ends.
        const QFileInfo info(fileName);
        if (info.exists() && !info.isFile()) {
            problem = QStringLiteral("cannot read the scenario: not a regular file");
            return nullptr;
        }
        if (info.size() > largestScenario) {
            problem = QStringLiteral("the scenario is longer than %1 bytes").arg(largestScenario);
            return nullptr;
        }
        auto file = std::make_unique<QFile>(fileName);
        if (!file->open(QIODevice::ReadOnly)) {
            problem = QStringLiteral("cannot read the scenario: %1").arg(file->errorString());
            return nullptr;
        }
        source = std::move(file);
    }
    // The whole file is checked before its first line is played, then read again line by
    // line as it is played, so that it is never held whole.
    problemLine = firstBadLine(*source, problem);
    if (problemLine != 0)
        return nullptr;
    if (!source->seek(0)) {
        problem = QStringLiteral("cannot read the scenario twice");
        return nullptr;
    }
    return source;
}

// Runs as the QApplication is constructed, so that playback sees every window the program
// shows, and can go on inside a modal window the program opens before its event loop.
void startSession()
{
    const QString fileName = scenarioFileName();
    QString problem;
    int problemLine = 0;
    std::unique_ptr<QIODevice> source = openScenario(fileName, problem, problemLine);
    const bool readable = source != nullptr;
    currentSession() = std::make_unique<Session>(fileName, std::move(source));
    if (!readable)
        currentSession()->runner.refuse(problem, problemLine);
}

} // namespace

Options prepare(int &argc, char **argv)
{
    Options options;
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
        argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;

    const bool scenarioAsked = options.hasScenario() || !options.problem.isEmpty();
    // A scenario plays offscreen unless told otherwise; even one that cannot be played must
    // reach exec() to report why, with no display.
    if (!scenarioAsked)
        desktop::useOffscreenWithoutDisplay(argc, argv);
    else if (!desktop::platformChosen(argc, argv))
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
