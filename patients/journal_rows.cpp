/*
 * Groups journal entries into rows of one piece of work and builds the text a row shows of itself.
 * journalRows walks the entries in their given order and adds each one to the last row when
 * samePieceOfWork accepts it against that row's last entry; otherwise it starts a new row.
 * writeJournalJson uses the same test to decide where its rows end. rowHeadline joins three
 * things: the last entry's window title, keyFiguresText of that entry's figures, and changesText
 * when the row holds more than one entry.
 */
#include "patients/journal_rows.h"

#include "patients/journal_text.h"

namespace patients
{

bool samePieceOfWork(const JournalEntry &earlier, const JournalEntry &later)
{
    // An empty opening never matches, so entries kept before openings were told apart stand alone.
    // A mark of error on either entry also splits them, as does a change of local day.
    return !earlier.opening.isEmpty() && earlier.opening == later.opening && earlier.program == later.program
        && earlier.window == later.window && !earlier.markedErroneous && !later.markedErroneous
        && dayOf(earlier) == dayOf(later);
}

namespace
{

QString figureText(const JournalFigure &figure)
{
    return figure.unit.isEmpty() ? figure.value : figure.value + u' ' + figure.unit;
}

} // namespace

QList<JournalRow> journalRows(const QList<JournalEntry> &entries)
{
    QList<JournalRow> rows;
    for (const JournalEntry &entry : entries) {
        // Only the row's last entry is compared, so an entry of another window in between ends the
        // row even if a later one matches it again.
        if (!rows.isEmpty() && samePieceOfWork(rows.last().last(), entry))
            rows.last().entries << entry;
        else
            rows << JournalRow { { entry } };
    }
    return rows;
}

QString keyFiguresText(const QList<JournalFigure> &figures)
{
    if (figures.size() == 1)
        return figureText(figures.first());
    QStringList texts;
    for (const JournalFigure &figure : figures) {
        const QString caption = figure.caption.isEmpty() ? QString() : figure.caption + QStringLiteral(": ");
        texts << caption + figureText(figure);
    }
    return texts.join(QStringLiteral("; "));
}

QString changesText(qsizetype count)
{
    // This picks the Russian plural from the last digits. A last digit of 1 gives "изменение",
    // except for 11. A last digit of 2–4 gives "изменения", except for 12–14. Everything else
    // gives "изменений". For example, 22 gives "изменения", while 112 (lastTwo 12) and 5 give
    // "изменений".
    const qsizetype lastTwo = count % 100;
    const qsizetype last = count % 10;
    const char *word = "изменений";
    if (last == 1 && lastTwo != 11)
        word = "изменение";
    else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        word = "изменения";
    return QString::number(count) + u' ' + QString::fromUtf8(word);
}

QString rowHeadline(const JournalRow &row)
{
    QString headline = row.last().window;
    const QString figures = keyFiguresText(row.last().keyFigures);
    if (!figures.isEmpty())
        headline += QStringLiteral(" — ") + figures;
    if (row.entries.size() > 1)
        headline += QStringLiteral(" · ") + changesText(row.entries.size());
    return headline;
}

} // namespace patients
