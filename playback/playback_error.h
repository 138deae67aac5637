#pragma once

#include <QString>

namespace playback
{

// Why a scenario line cannot be played. Thrown by the commands and caught by the runner,
// which reports it as "FILE:LINE: reason" and stops with status 2.
struct PlaybackError {
    QString reason;
};

[[noreturn]] inline void fail(const QString &reason)
{
    throw PlaybackError { reason };
}

} // namespace playback
