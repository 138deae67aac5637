#include "playback/runner.h"

#include "playback/output.h"
#include "playback/playback_error.h"
#include "playback/script.h"
#include "playback/window_catcher.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

namespace playback
{

Runner::Runner(const QString &fileName, std::unique_ptr<QIODevice> source, WindowCatcher &windows, QObject *parent)
    : QObject(parent)
    , m_fileName(fileName)
    , m_source(std::move(source))
    , m_windows(windows)
    , m_context { windows }
{
    m_windows.setOnModalShown([this] { schedule(0); });
    m_windows.setStepRunning([this] { return m_stepDepth > 0; });
}

void Runner::schedule(int delayMs)
{
    if (m_scheduled || m_finished)
        return;
    m_scheduled = true;
    QTimer::singleShot(delayMs, this, [this] {
        m_scheduled = false;
        // What the last line set going (a window's activation arrives from the window system
        // after posted events) settles before the next line, as before a person's next action.
        QCoreApplication::processEvents();
        step();
    });
}

std::optional<QStringList> Runner::nextCommand()
{
    while (m_source && !m_source->atEnd()) {
        QString line = QString::fromUtf8(m_source->readLine(longestScenarioLine + 2));
        line.remove(u'\r');
        if (line.endsWith(u'\n'))
            line.chop(1);
        m_current = m_next++;
        if (std::optional<QStringList> words = splitWords(line))
            return words;
    }
    return std::nullopt;
}

void Runner::step()
{
    if (m_finished)
        return;
    const ModalContext inside = m_windows.innermostModal();
    m_context.delayMs = 0;
    ++m_stepDepth;
    try {
        const std::optional<QStringList> words = nextCommand();
        if (!words) {
            --m_stepDepth;
            finish(m_context.expectFailed ? 1 : 0);
            return;
        }
        runCommand(m_context, *words);
    } catch (const PlaybackError &error) {
        --m_stepDepth;
        stop(error.reason);
        return;
    }
    --m_stepDepth;
    if (m_finished)
        return;
    // This line closed the modal window it ran inside: the line that opened the window
    // resumes when the window's own event loop returns, and goes on from there.
    if (inside.isClosed() && inside.openedByStep && QThread::currentThread()->loopLevel() > inside.loopLevel)
        return;
    schedule(m_context.delayMs);
}

void Runner::stop(const QString &reason)
{
    printErrorLine(QStringLiteral("%1:%2: %3").arg(m_fileName).arg(m_current + 1).arg(reason));
    finish(2);
}

void Runner::finish(int status)
{
    if (m_finished)
        return;
    m_finished = true;
    m_status = status;
    // As the program's own "exit": every window closes without a question, and every event
    // loop ends, a modal window's included.
    QApplication::closeAllWindows();
    QCoreApplication::exit(status);
}

void Runner::programEnded()
{
    if (m_finished)
        return;
    m_finished = true;
    m_status = m_context.expectFailed ? 1 : 0;
    try {
        if (!nextCommand())
            return;
    } catch (const PlaybackError &) {
        // A line that would not even parse is still a line the program did not get to.
    }
    printErrorLine(QStringLiteral("%1:%2: the program has ended").arg(m_fileName).arg(m_current + 1));
    m_status = 2;
}

void Runner::refuse(const QString &reason, int line)
{
    if (line > 0)
        printErrorLine(QStringLiteral("%1:%2: %3").arg(m_fileName).arg(line).arg(reason));
    else
        printErrorLine(QStringLiteral("%1: %2").arg(m_fileName, reason));
    m_finished = true;
    m_status = 2;
}

} // namespace playback
