#pragma once

class QWidget;

namespace patients
{

// The property followCurrentPatient keeps a main window's own title in, before the patient's
// number and name are added to it.
inline constexpr char ownTitleProperty[] = "ownTitle";

// Puts the copy of WINDOW's results (desktop/results_copy.h) on the current patient's journal,
// committed before it returns: call it once where a computation has written its figures
// (never for one that stopped with a message). With no current patient it does nothing. When
// the entry cannot be written the figures stay as they are and one message says so; false then.
bool recordComputation(QWidget *window);

} // namespace patients
