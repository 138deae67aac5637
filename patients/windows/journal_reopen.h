#pragma once

#include "patients/journal_entry.h"
#include "patients/windows/program_launch.h"

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace patients
{

// How a program opens its windows again for an entry of its journal ("Открыть в окне"): handed
// to the patient windows at start, since they know no program's windows.
struct WindowReopener {
    // Shows the program's window whose own title is TITLE: the open one, else a new one; null
    // when the program opens no such window from the journal.
    std::function<QWidget *(const QString &title)> open;
    // Whether WINDOW holds inputs the doctor typed that no computation has read, which the
    // entry's inputs would replace; none: the window's text boxes are compared with their texts
    // at its last computation on the journal (with the entry's, before its first).
    std::function<bool(const QWidget *window)> holdsTypedInputs;
    // Computes in WINDOW as its own compute button does, from the inputs it shows; a window
    // that computes at each pick has computed as its inputs were given back.
    std::function<void(QWidget *window)> compute;
};

// The program's way of opening its windows again; none until it hands it.
void setWindowReopener(WindowReopener reopener);

// The way of a program of one working window, WINDOW (while it lives), which COMPUTE computes in.
WindowReopener oneWindowReopener(QWidget *window, std::function<void()> compute);

// What opening ENTRY in its window came to.
enum class Reopening {
    Same, // the window computed the entry's key figures again
    Differs, // it computed others, and said so
    NotComputed, // its inputs were given back; the window did not compute the entry's figures
    InOtherProgram, // the entry's program was started to open it
    Refused, // the entry could not be opened; a message on the journal said why
    GivenUp, // the doctor kept the inputs the open window held
};

// Opens ENTRY's window (a new one, or the open one after asking when it holds typed inputs)
// with the inputs the entry recorded, computes as the window's compute button does and, when
// the key figures come out other than the entry's (the program or the patient changed), says so
// on that window. An entry of another program is opened by that program, started by LAUNCHER
// with the current patient and "--journal-entry" (a start that fails is said on JOURNAL). An
// entry without stored inputs or of a window the program does not open from the journal is
// said, on JOURNAL, not to open.
Reopening openInWindow(
    const JournalEntry &entry, QWidget *journal, const ProgramLauncher &launcher = ProgramLauncher::system());

// Opens ENTRY in its window once the program has handed its way of opening windows (at the
// start, for "--journal-entry").
void openWhenReady(const JournalEntry &entry);

} // namespace patients
