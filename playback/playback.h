#pragma once

#include <QString>

class QApplication;

namespace playback
{

struct Options {
    QString scenarioFile; // empty: no scenario; "-": standard input
    QString problem; // why the command line names no playable scenario ("--scenario" without a file)
    bool hasScenario() const { return !scenarioFile.isEmpty(); }
};

// Call before the QApplication is constructed. Takes "--scenario FILE" out of argv and,
// when a scenario is given and neither QT_QPA_PLATFORM nor "-platform" chooses a
// platform, selects the offscreen platform. Without a scenario it selects it too when no
// display can be reached, so that "--help", "--version" and a wrong switch are answered
// instead of the toolkit aborting (desktop::useOffscreenWithoutDisplay).
Options prepare(int &argc, char **argv);

// Runs the application's event loop. With a scenario, plays it against the windows the
// program has shown and returns the scenario's exit status (0, 1 or 2). A scenario file
// must be UTF-8: one that is not is refused before any line is played, with status 2 and
// "FILE:LINE: not UTF-8" for its first bad line. Playback watches the program's windows
// from the moment the QApplication exists, so windows opened before this call count as
// opened, in their order.
int exec(QApplication &app, const Options &options);

} // namespace playback
