#pragma once

#include "playback/commands.h"

#include <QIODevice>
#include <QObject>
#include <QStringList>

#include <memory>

namespace playback
{

class WindowCatcher;

// Plays a scenario one line per step. Each step runs one command and schedules the next
// through the event loop, so that what a command set going (closed windows' deletion,
// queued events, activation) happens between two lines as between a person's actions.
class Runner : public QObject
{
    Q_OBJECT
public:
    // Reads the scenario from `source` a line at a time as it plays, so that a long scenario
    // (a whole shift of cycles) costs no more memory than a short one. A null source plays
    // nothing.
    Runner(
        const QString &fileName, std::unique_ptr<QIODevice> source, WindowCatcher &windows, QObject *parent = nullptr);

    void start() { schedule(0); }
    bool finished() const { return m_finished; }
    int status() const { return m_status; }

    // The program has ended its event loop by itself: a line still to be played is an error.
    void programEnded();

    // The scenario cannot be played at all (its file cannot be read, or LINE of it is
    // not text); LINE 0: the file as a whole.
    void refuse(const QString &reason, int line = 0);

private:
    void schedule(int delayMs);
    void step();
    std::optional<QStringList> nextCommand();
    void stop(const QString &reason);
    void finish(int status);

    QString m_fileName;
    std::unique_ptr<QIODevice> m_source;
    int m_next = 0; // index of the next line to read
    int m_current = 0; // index of the line being played
    WindowCatcher &m_windows;
    Context m_context;
    int m_stepDepth = 0;
    bool m_scheduled = false;
    bool m_finished = false;
    int m_status = 0;
};

} // namespace playback
