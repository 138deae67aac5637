#pragma once

#include "patients/journal_entry.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>

namespace patients
{

// TEXT as a journal keeps it: every control character but the line break (a tab, a bell, a
// null, an escape) a blank, so that no copy, print or export of it carries one.
QString journalTextOf(const QString &text);

// The day an entry belongs to: its date in the computer's time zone.
QDate dayOf(const JournalEntry &entry);

// The line that follows an erroneous entry's text in copies and prints, with the mark's reason
// ("Запись отмечена как ошибочная 13.12.2026 10:20. Причина: масса другого пациента"); empty
// for an entry not marked.
QString erroneousLine(const JournalEntry &entry, const QLocale &locale);

// An entry as plain text, for the clipboard: its copy of results as written, then the
// erroneous line when it is marked.
QString entryPlainText(const JournalEntry &entry, const QLocale &locale);

// The entries of a day as plain text, oldest first, one blank line between entries.
QString dayPlainText(const QList<JournalEntry> &entries, const QLocale &locale);

// The entries of DAY among ENTRIES, oldest first.
QList<JournalEntry> entriesOfDay(const QList<JournalEntry> &entries, const QDate &day);

} // namespace patients
