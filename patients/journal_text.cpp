/*
 * Text helpers for journal entries: they strip control characters from stored text, date an entry
 * by its local day and build plain-text copies. entriesOfDay keeps the entries whose dayOf matches
 * and sorts them by time, then by id. dayPlainText joins the entryPlainText of each entry, and
 * entryPlainText appends erroneousLine after an entry's copy when the entry is marked.
 */
#include "patients/journal_text.h"

#include <algorithm>

namespace patients
{

QString journalTextOf(const QString &text)
{
    // Unicode's control characters: C0, DEL and C1.
    const auto control = [](QChar c) {
        const char16_t code = c.unicode();
        // A tab (0x09) or an escape (0x1b) becomes a blank. The range 0x7f–0x9f covers DEL and the
        // C1 block. Only the line break is kept.
        return code != u'\n' && (code < 0x20 || (code >= 0x7f && code <= 0x9f));
    };
    // Text with nothing to replace is returned unchanged.
    if (std::none_of(text.cbegin(), text.cend(), control))
        return text;
    QString kept = text;
    std::replace_if(kept.begin(), kept.end(), control, QChar(u' '));
    return kept;
}

QDate dayOf(const JournalEntry &entry)
{
    return entry.time.toLocalTime().date();
}

QString erroneousLine(const JournalEntry &entry, const QLocale &locale)
{
    if (!entry.markedErroneous)
        return QString();
    QString line = QStringLiteral("Запись отмечена как ошибочная %1")
                       .arg(locale.toString(entry.markedErroneous->toLocalTime(), QLocale::ShortFormat));
    if (!entry.markReason.isEmpty())
        line += QStringLiteral(". Причина: ") + entry.markReason;
    return line;
}

QString entryPlainText(const JournalEntry &entry, const QLocale &locale)
{
    QString text = entry.text;
    // Ending the text with a line break puts the erroneous line on its own line. It also means
    // dayPlainText's join with '\n' leaves one blank line between entries: "A\n" and "B\n" become
    // "A\n\nB\n". Empty text gets no break.
    if (!text.isEmpty() && !text.endsWith(u'\n'))
        text += u'\n';
    if (entry.markedErroneous)
        text += erroneousLine(entry, locale) + u'\n';
    return text;
}

QString dayPlainText(const QList<JournalEntry> &entries, const QLocale &locale)
{
    QStringList texts;
    for (const JournalEntry &entry : entries)
        texts << entryPlainText(entry, locale);
    return texts.join(u'\n');
}

QList<JournalEntry> entriesOfDay(const QList<JournalEntry> &entries, const QDate &day)
{
    QList<JournalEntry> found;
    for (const JournalEntry &entry : entries) {
        if (dayOf(entry) == day)
            found << entry;
    }
    // The stable sort keeps the input order of entries whose time and id are both equal.
    std::stable_sort(found.begin(), found.end(), [](const JournalEntry &a, const JournalEntry &b) {
        return a.time < b.time || (a.time == b.time && a.id < b.id);
    });
    return found;
}

} // namespace patients
