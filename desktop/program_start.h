#pragma once

#include "desktop/command_line.h"

#include <QString>

class QApplication;

namespace desktop
{

// What every program does right after its application object is made, before any window:
// bounds its text boxes, lets Enter press a focused push button, reads its command line
// (see readCommandLine), shows Qt's own texts in the system's language, names its desktop
// entry, sets its window icon, draws with the program style (see programStyle), keeps the
// style's cache of drawn pieces small and returns large buffers to the system when freed.
// Without a display (see windowsWithoutDisplay) a command line that would open windows ends
// with status 1 and a message. Returns the status the program must exit with at once, or -1
// when it goes on.
int startProgram(QApplication &app, const QString &programName, const CommandLine &commandLine);

} // namespace desktop
