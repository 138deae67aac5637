#pragma once

#include "patients/journal_entry.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>

class QPagedPaintDevice;
class QPrinter;

namespace patients
{

// What heads every page of a printed day: the patient's case-history number and name, the day.
struct JournalPageHeading {
    QString caseNumber;
    QString name;
    QDate day;
};

// Paints ENTRIES (oldest first) on DEVICE page after page, within its margins: the heading and
// "Страница N из M" on every page, each row of them (journal_rows.h) as its last entry whole
// (its time, program, window, key figures and count of entries, its copy of results, its
// erroneous mark with the reason, struck through when marked). Lines wider than the page are
// wrapped; an entry that does not fit on what is left of a page starts on the next one, and
// one longer than a page goes on over the next, never cut inside a line. Returns the pages
// painted, 0 when DEVICE cannot be painted on (a printer that refused the job).
int paintJournalDay(QPagedPaintDevice &device, const JournalPageHeading &heading, const QList<JournalEntry> &entries,
    const QLocale &locale);

// Sets PRINTER up for a day: an A4 page with margins of 15 mm, as the PDF has.
void useJournalPage(QPrinter &printer);

// The day as an A4 PDF with margins of 15 mm. False when FILE cannot be written whole: FILE
// is then as it was (or still absent), never a part of the day.
bool writeJournalDayPdf(
    const QString &file, const JournalPageHeading &heading, const QList<JournalEntry> &entries, const QLocale &locale);

} // namespace patients
