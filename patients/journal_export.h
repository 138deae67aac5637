#pragma once

#include "patients/journal_entry.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace patients
{

// One line of a copy of results as a hospital system reads it: "Масса тела, кг: 70,5 (!)" is
// the caption "Масса тела", the value "70,5", the unit "кг" and the improbable mark.
struct CopyLine {
    QString caption;
    QString value;
    QString unit; // empty where the caption gives none
    bool improbable = false; // the value carries the plausibility sign " (!)"

    friend bool operator==(const CopyLine &, const CopyLine &) = default;
};

// The lines of a copy after its title line; a line without a caption ("нет ВЛ", a chosen
// option) has its text as the value. The closing line of stale figures is no line here. Each
// line is read by the caption CAPTIONS gives it (JournalEntry::captions), whatever its value
// holds; one whose caption is not known, by the last ": " in it.
QList<CopyLine> copyLines(const QString &copyText, const QStringList &captions = {});

// The journal entries of the patient as one JSON document (the format is in the README).
QByteArray journalJson(const QString &caseNumber, const QString &name, const QList<JournalEntry> &entries);

// Writes the document journalJson makes to OUT one entry at a time, as NEXT gives them (none
// at the end), so that a stay of any length takes the memory of one piece of work; false when OUT
// takes no more.
bool writeJournalJson(QIODevice &out, const QString &caseNumber, const QString &name,
    const std::function<std::optional<JournalEntry>()> &next);

} // namespace patients
