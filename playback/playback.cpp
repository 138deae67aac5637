#include "playback/playback.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

namespace playback {

// Placeholder until the player lands: a scenario cannot be played yet.
Options prepare(int &argc, char **argv)
{
    Options options;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--scenario") == 0)
            options.scenarioFile = QString::fromLocal8Bit(argv[i + 1]);
    }
    return options;
}

int exec(QApplication &app, const Options &options)
{
    if (options.hasScenario()) {
        std::fprintf(stderr, "%s: scenario playback is not available yet\n", qPrintable(options.scenarioFile));
        return 2;
    }
    return app.exec();
}

void enableCharts() {}
void enablePrintPreviews() {}

} // namespace playback
