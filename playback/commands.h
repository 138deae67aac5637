#pragma once

#include <QStringList>

namespace playback
{

class WindowCatcher;

// What the commands of one scenario share.
struct Context {
    WindowCatcher &windows;
    bool expectFailed = false;
    int delayMs = 0; // how long the program runs before the next line ("wait")
};

// Plays the command in WORDS (the command's name, then its arguments). Throws
// PlaybackError when the line cannot be played.
void runCommand(Context &context, const QStringList &words);

} // namespace playback
