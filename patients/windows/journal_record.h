#pragma once

#include "patients/journal_entry.h"

#include <QList>
#include <QString>

#include <optional>

class QWidget;

namespace patients
{

// The property followCurrentPatient keeps a main window's own title in, before the patient's
// number and name are added to it.
inline constexpr char ownTitleProperty[] = "ownTitle";

// Puts the copy of WINDOW's results (desktop/results_copy.h) on the current patient's journal,
// committed before it returns, with the window's opening, its key figures (those among WRITTEN,
// the outputs the computation wrote, when given) and its inputs: call it once where a
// computation has written its figures (never for one that stopped with a message). With no
// current patient it does nothing. When the entry cannot be written the figures stay as they
// are and one message says so; false then.
bool recordComputation(QWidget *window, const QList<QWidget *> &written = {});

// The key figures WINDOW shows (those among WRITTEN, when given) as an entry keeps them.
QList<JournalFigure> keyFiguresOf(const QWidget *window, const QList<QWidget *> &written = {});

// WINDOW's inputs at its last computation put on the journal; none before its first.
std::optional<QList<JournalInput>> inputsAtLastComputation(const QWidget *window);

// The title the journal names WINDOW by: its own, without the current patient.
QString ownTitleOf(const QWidget *window);

// The identifier of WINDOW's opening: made at its first computation and kept while the window
// lives, so that the entries of one opening can be told from those of the next.
QString openingOf(QWidget *window);

} // namespace patients
