#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace patients
{

// A figure of a computation as its copy of results names it: "Объем инфузии, мл: 2460" is the
// caption "Объем инфузии", the value "2460" and the unit "мл".
struct JournalFigure {
    QString caption;
    QString value;
    QString unit; // empty where the caption gives none

    friend bool operator==(const JournalFigure &, const JournalFigure &) = default;
};

// An input of the window as it was at the computation: the control's object name and its text
// (a chosen option or a checked box: "1").
struct JournalInput {
    QString control;
    QString text;

    friend bool operator==(const JournalInput &, const JournalInput &) = default;
};

// One computation kept on a patient's journal: what the copy of the window's results read when
// its figures were written. Kept as written; only a mark of error, with its reason, may be
// added later.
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
    // Which opening of the window computed it: entries of one opening are one piece of work.
    // Empty for entries kept before openings were told apart.
    QString opening;
    // The window's key figures at the computation (empty when none held a text).
    QList<JournalFigure> keyFigures;
    // The window's inputs at the computation; none for entries kept before inputs were.
    std::optional<QList<JournalInput>> inputs;
    // Why the entry was marked erroneous; empty when it is not, or was marked without one.
    QString markReason;
    // The server's role that wrote the entry in the ward's store; empty in a file of one user.
    QString author;

    friend bool operator==(const JournalEntry &, const JournalEntry &) = default;
};

} // namespace patients
