#pragma once

#include <QString>

class QApplication;

namespace playback {

struct Options
{
    QString scenarioFile; // empty: no scenario; "-": standard input
    bool hasScenario() const { return !scenarioFile.isEmpty(); }
};

// Call before the QApplication is constructed. Takes "--scenario FILE" out of argv and,
// when a scenario is given and neither QT_QPA_PLATFORM nor "-platform" chooses a
// platform, selects the offscreen platform.
Options prepare(int &argc, char **argv);

// Runs the application's event loop. With a scenario, plays it against the windows the
// program has shown and returns the scenario's exit status (0, 1 or 2).
int exec(QApplication &app, const Options &options);

} // namespace playback
