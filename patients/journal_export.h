#pragma once

#include "patients/journal_entry.h"

#include <QByteArray>
#include <QList>
#include <QString>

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
// option) has its text as the value. The closing line of stale figures is no line here.
QList<CopyLine> copyLines(const QString &copyText);

// The journal entries of the patient as one JSON document (the format is in the README).
QByteArray journalJson(const QString &caseNumber, const QString &name, const QList<JournalEntry> &entries);

} // namespace patients
