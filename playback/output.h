#pragma once

#include <QString>

namespace playback
{

// One printed item per line on standard output, UTF-8, flushed at once so that the
// printout keeps its order with anything the program itself writes.
void printLine(const QString &line);

// A line on standard error, flushed at once.
void printErrorLine(const QString &line);

} // namespace playback
