#pragma once

#include "patients/journal_entry.h"

#include <QList>
#include <QString>

namespace patients
{

// One piece of work on a journal: the entries one opening of a window made one after another
// on one day, oldest first. The last is the state the row shows; the others are its changes.
struct JournalRow {
    QList<JournalEntry> entries;

    const JournalEntry &last() const { return entries.last(); }
};

// ENTRIES (oldest first) as rows, oldest first. Consecutive entries of the same program,
// window and opening on the same day are one row; an entry of another window between them
// ends it. An entry marked erroneous is a row of its own, so that its mark and reason stand
// beside it, and so is an entry kept before openings were told apart.
QList<JournalRow> journalRows(const QList<JournalEntry> &entries);

// Whether two entries next to each other on the journal (in either order) are one piece of work.
bool samePieceOfWork(const JournalEntry &earlier, const JournalEntry &later);

// The key figures as a row shows them: one as its value and unit ("2460 мл"), several each
// with its caption ("Баллы: 25; Летальность, %: 40"); empty for none.
QString keyFiguresText(const QList<JournalFigure> &figures);

// "4 изменения": the count of a row's entries in words.
QString changesText(qsizetype count);

// What a row says of itself after its time and program: the window's title, its key figures,
// and the count of its entries when there are several ("Шкала SOFA — 7 · 4 изменения").
QString rowHeadline(const JournalRow &row);

} // namespace patients
