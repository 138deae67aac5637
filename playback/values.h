#pragma once

#include <QString>

namespace playback
{

struct Address;
class WindowCatcher;

// The value print and expect show for ADDRESS. Throws PlaybackError when it cannot be read
// (a window that is not open, a missing control, a property the control lacks).
QString readValue(const Address &address, const WindowCatcher &windows);

} // namespace playback
