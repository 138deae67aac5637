#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace patients
{

// One computation kept on a patient's journal: what the copy of the window's results read when
// its figures were written. Kept as written; only a mark of error may be added later.
struct JournalEntry {
    qint64 id = 0;
    QDateTime time; // when the figures were written (UTC)
    QString program; // "tavrel", "fluids", "cardio_assess"
    QString window; // the window's title
    QString text; // the copy of results
    // The caption of each line of the text after its title as the window gave it: empty for a
    // line without one, null where the window gave the line whole; empty when not known.
    QStringList captions;
    std::optional<QDateTime> markedErroneous; // when the entry was marked erroneous (UTC)

    friend bool operator==(const JournalEntry &, const JournalEntry &) = default;
};

} // namespace patients
