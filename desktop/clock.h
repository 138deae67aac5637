#pragma once

#include <QDateTime>

namespace desktop
{

// The local time a program stamps a copy of results, a journal entry, a report or a file name
// with: the machine's clock, unless a scenario stopped it at a moment of its own, so that a
// validation protocol's printout reads the same on every run. No setting and no environment
// variable moves it: what goes into a patient's record is the time it was written.
QDateTime clockNow();

// Stops the clock at MOMENT, a local time: clockNow() gives it from then on, however long the
// program runs. For playback's "clock" command and for tests; an invalid MOMENT lets the
// clock run again.
void stopClockAt(const QDateTime &moment);

} // namespace desktop
