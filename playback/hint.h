#pragma once

#include <QString>

class QAction;
class QLineEdit;

namespace playback
{

// The object name of the sign a program puts inside a text box whose value is improbable
// (an action in the box's trailing position, its tooltip the hint). Playback reads ":hint"
// from the visible action of this name.
inline constexpr char plausibilityHintName[] = "plausibilityHint";

// The sign of EDIT, shown or not; nullptr when it has none yet (or there is no EDIT).
QAction *hintSignOf(const QLineEdit *edit);

// The hint EDIT shows now; empty when no sign shows.
QString shownHint(const QLineEdit *edit);

} // namespace playback
