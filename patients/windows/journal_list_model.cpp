/*
 * A lazily filled list model of one patient's journal. Pages of entries come from the store newest
 * first, and consecutive entries of one piece of work are gathered into a JournalRow. Rows that
 * pass the program and window filter become items under day headings. m_items is the flat list the
 * view sees: each Item is a day heading (row -1), a row (entry -1) or an unfolded entry of a row.
 * m_rows holds the accepted rows, m_open the row still being gathered across pages, and m_oldest
 * the paging cursor. reset starts a list, fetchMore extends it, toggleUnfolded and itemOf work on
 * the items already read.
 */
#include "patients/windows/journal_list_model.h"

#include "patients/journal_text.h"
#include "patients/patient_store.h"

#include <algorithm>

namespace patients
{

namespace
{

// Entries read at a time: more than a window's height of rows, few enough to read at once.
constexpr int pageSize = 200;

// An entry of an unfolded row stands indented under it.
const QString unfoldedIndent = QStringLiteral("        ");

} // namespace

// The store is held by reference and must outlive the model.
JournalListModel::JournalListModel(PatientStore &store, QObject *parent)
    : QAbstractListModel(parent)
    , m_store(store)
{
}

void JournalListModel::setLook(const QLocale &locale, const QFont &font)
{
    m_locale = locale;
    m_font = font;
}

// A patient id of 0 marks the list at its end, so nothing is read. m_unfolded is not cleared, so
// rows unfolded before come back unfolded when read again.
void JournalListModel::reset(qint64 id, const QString &program, const QString &window)
{
    beginResetModel();
    m_patient = id;
    m_program = program;
    m_window = window;
    m_rows.clear();
    m_open = JournalRow();
    m_oldest.reset();
    m_atEnd = id == 0;
    m_items.clear();
    m_lastDay = QDate();
    m_texts.clear();
    m_problem.clear();
    endResetModel();
    // Fills the first page right after the reset, without waiting for the view to ask.
    fetchMore({});
}

int JournalListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

bool JournalListModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && !m_atEnd;
}

// Repeated program and window texts are kept once, so entries share one string instead of holding
// copies.
QString JournalListModel::shared(const QString &text)
{
    const auto known = m_texts.constFind(text);
    if (known != m_texts.cend())
        return *known;
    m_texts.insert(text);
    return text;
}

void JournalListModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid())
        return;
    QList<Item> items;
    // Pages are read until one adds an item, so that a filter that leaves a page out still
    // gives the list something to show.
    while (!m_atEnd && items.isEmpty()) {
        // m_oldest is the last entry read; the store pages on from it.
        const QList<JournalEntry> page = m_store.journalPage(m_patient, m_oldest, pageSize);
        // A problem is noted only when the page comes back empty while the store reports one.
        if (page.isEmpty() && !m_store.problem().isEmpty())
            m_problem = m_store.problem();
        // A short page means the journal is exhausted; a page of exactly pageSize costs one more,
        // empty, read.
        m_atEnd = page.size() < pageSize;
        for (JournalEntry entry : page) {
            entry.program = shared(entry.program);
            entry.window = shared(entry.window);
            m_oldest = entry;
            // The entries come newest first: an entry joins the piece of work after it.
            if (!m_open.entries.isEmpty() && samePieceOfWork(entry, m_open.entries.first())) {
                m_open.entries.prepend(entry);
            } else {
                if (!m_open.entries.isEmpty())
                    addRow(std::move(m_open), items);
                // The open row is carried over to the next page, which may go on with the same
                // piece of work.
                m_open = JournalRow { { entry } };
            }
        }
        // Only at the end is the last open row known to be complete.
        if (m_atEnd && !m_open.entries.isEmpty())
            addRow(std::exchange(m_open, JournalRow()), items);
    }
    if (items.isEmpty())
        return;
    beginInsertRows({}, int(m_items.size()), int(m_items.size() + items.size() - 1));
    m_items << items;
    endInsertRows();
}

void JournalListModel::addRow(JournalRow row, QList<Item> &items)
{
    const JournalEntry &last = row.last();
    // The filter looks at a row's newest entry; a row it rejects is not kept in m_rows at all.
    if ((!m_program.isEmpty() && last.program != m_program) || (!m_window.isEmpty() && last.window != m_window))
        return;
    const QDate day = dayOf(last);
    // m_lastDay outlives each fetch, so a day split across pages gets only one heading.
    if (day != m_lastDay) {
        m_lastDay = day;
        items << Item { day, -1, -1 };
    }
    m_rows << std::move(row);
    items << Item { day, m_rows.size() - 1, -1 };
    // A row unfolded earlier, found again after a reset, is listed with its entries.
    if (isUnfolded(m_rows.last()))
        items << entryItems(m_rows.size() - 1);
}

QList<JournalListModel::Item> JournalListModel::entryItems(qsizetype row) const
{
    QList<Item> items;
    const QDate day = dayOf(m_rows[row].last());
    // Entries are listed newest first under their row, the reverse of their stored order.
    for (qsizetype e = m_rows[row].entries.size() - 1; e >= 0; --e)
        items << Item { day, row, e };
    return items;
}

QVariant JournalListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const Item &item = m_items[index.row()];
    if (item.row < 0) {
        if (role == Qt::DisplayRole)
            return m_locale.toString(item.day, QLocale::ShortFormat);
        if (role == Qt::FontRole) {
            QFont bold = m_font;
            bold.setBold(true);
            return bold;
        }
        return {};
    }
    const JournalRow &row = m_rows[item.row];
    // A row item shows its newest entry.
    const JournalEntry &entry = item.entry < 0 ? row.last() : row.entries[item.entry];
    if (role == Qt::DisplayRole) {
        const QString time = m_locale.toString(entry.time.toLocalTime().time(), QLocale::ShortFormat);
        QString text;
        if (item.entry < 0) {
            text = time + QStringLiteral("  ") + entry.program + QStringLiteral(" — ") + rowHeadline(row);
        } else {
            // An unfolded entry shows only its time and key figures, indented under its row.
            const QString figures = keyFiguresText(entry.keyFigures);
            text = unfoldedIndent + time + (figures.isEmpty() ? QString() : QStringLiteral("  ") + figures);
        }
        // The ward's store names who wrote each entry; a file of one user does not.
        if (!entry.author.isEmpty())
            text += QStringLiteral("  · автор: %1").arg(entry.author);
        if (entry.markedErroneous)
            text += QStringLiteral("  (ошибочная)");
        return text;
    }
    // Erroneous entries and rows are struck through; other items keep the view's own font.
    if (role == Qt::FontRole && entry.markedErroneous) {
        QFont struck = m_font;
        struck.setStrikeOut(true);
        return struck;
    }
    return {};
}

QDate JournalListModel::dayAt(int item) const
{
    return item >= 0 && item < m_items.size() ? m_items[item].day : QDate();
}

const JournalEntry *JournalListModel::entryAt(int item) const
{
    if (item < 0 || item >= m_items.size() || m_items[item].row < 0)
        return nullptr;
    const Item &at = m_items[item];
    const JournalRow &row = m_rows[at.row];
    return at.entry < 0 ? &row.last() : &row.entries[at.entry];
}

const JournalRow *JournalListModel::rowAt(int item) const
{
    if (item < 0 || item >= m_items.size() || m_items[item].row < 0)
        return nullptr;
    return &m_rows[m_items[item].row];
}

bool JournalListModel::isUnfoldedEntry(int item) const
{
    return item >= 0 && item < m_items.size() && m_items[item].entry >= 0;
}

bool JournalListModel::isUnfolded(const JournalRow &row) const
{
    // The row's first entry id is the key, since that entry stays its first while later pages
    // prepend only to the open row.
    return row.entries.size() > 1 && m_unfolded.contains(row.entries.first().id);
}

int JournalListModel::toggleUnfolded(int item)
{
    const JournalRow *row = rowAt(item);
    if (!row || row->entries.size() < 2)
        return item;
    const qsizetype r = m_items[item].row;
    int rowItem = item;
    // From an unfolded entry, steps back to its row's item, so folding works from any of its items
    // and the caller gets the row to select.
    while (m_items[rowItem].entry >= 0)
        --rowItem;
    const qint64 key = row->entries.first().id;
    if (m_unfolded.contains(key)) {
        m_unfolded.remove(key);
        // An unfolded row has exactly one item per entry just after it, so that many items are
        // removed.
        beginRemoveRows({}, rowItem + 1, int(rowItem + row->entries.size()));
        m_items.remove(rowItem + 1, row->entries.size());
        endRemoveRows();
    } else {
        m_unfolded.insert(key);
        const QList<Item> items = entryItems(r);
        beginInsertRows({}, rowItem + 1, int(rowItem + items.size()));
        for (qsizetype i = 0; i < items.size(); ++i)
            m_items.insert(rowItem + 1 + i, items[i]);
        endInsertRows();
    }
    return rowItem;
}

int JournalListModel::itemOf(const JournalEntry &wanted)
{
    const qint64 entryId = wanted.id;
    for (qsizetype from = 0;;) {
        for (qsizetype i = from; i < m_items.size(); ++i) {
            const JournalRow *row = rowAt(int(i));
            if (!row)
                continue;
            if (m_items[i].entry >= 0) {
                if (row->entries[m_items[i].entry].id == entryId)
                    return int(i);
            } else if (!isUnfolded(*row)) {
                for (const JournalEntry &entry : row->entries) {
                    if (entry.id == entryId)
                        return int(i);
                }
            }
        }
        // Past its time, it is read unless it is in the piece of work the next page may go on with.
        const bool inOpenRow = std::any_of(m_open.entries.cbegin(), m_open.entries.cend(),
            [entryId](const JournalEntry &entry) { return entry.id == entryId; });
        // Returns -1 when the journal is exhausted, or when entries older than the wanted one have
        // been read and it is not in the open row, which means it was read but filtered out or
        // does not exist.
        if (m_atEnd || (m_oldest && m_oldest->time < wanted.time && !inOpenRow))
            return -1;
        // Only the items the next fetch adds are searched on the next pass.
        from = m_items.size();
        fetchMore({});
    }
}

} // namespace patients
