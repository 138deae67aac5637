#pragma once

namespace desktop
{

// Without a display the toolkit's default platform aborts the program as the application
// object is made, before "--version" or "--help" could be answered. With no platform chosen
// (QT_QPA_PLATFORM or -platform) and no display named (DISPLAY, WAYLAND_DISPLAY or
// -display), this chooses the offscreen platform, and windowsWithoutDisplay() says so from
// then on. It chooses it too, with no platform chosen, for a command line that asks for help
// or the version, which opens no window, so that a display named but out of reach does not
// abort it either. Call before the application object is made.
void useOffscreenWithoutDisplay(int argc, char **argv);

// Whether QT_QPA_PLATFORM or Qt's "-platform" (also "--platform") on the command line
// chooses the platform.
bool platformChosen(int argc, char **argv);

// The offscreen platform stands in for a missing display: the program can answer its command
// line but has nowhere to show a window.
bool windowsWithoutDisplay();

} // namespace desktop
