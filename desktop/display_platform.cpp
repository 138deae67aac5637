#include "desktop/display_platform.h"

#include <QByteArray>

#include <cstring>

namespace desktop
{

namespace
{

bool &offscreenForWantOfDisplay()
{
    static bool chosen = false;
    return chosen;
}

// "-name" or "--name", as Qt reads its own options.
bool isOption(const char *argument, const char *name)
{
    return std::strcmp(argument, name) == 0 || (argument[0] == '-' && std::strcmp(argument + 1, name) == 0);
}

} // namespace

bool platformChosen(int argc, char **argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i) {
        if (isOption(argv[i], "-platform"))
            return true;
    }
    return false;
}

void useOffscreenWithoutDisplay(int argc, char **argv)
{
    if (platformChosen(argc, argv))
        return;
    bool displayNamed = !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    bool onlyAnswers = false;
    for (int i = 1; i < argc; ++i) {
        displayNamed = displayNamed || isOption(argv[i], "-display");
        onlyAnswers = onlyAnswers || std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "-v") == 0
            || isOption(argv[i], "-help") || isOption(argv[i], "-help-all") || isOption(argv[i], "-version");
    }
    // Help and version open no window: they are answered even where the display named
    // cannot be reached.
    offscreenForWantOfDisplay() = !displayNamed;
    if (!displayNamed || onlyAnswers)
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

bool windowsWithoutDisplay()
{
    return offscreenForWantOfDisplay();
}

} // namespace desktop
