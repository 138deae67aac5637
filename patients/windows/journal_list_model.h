#pragma once

#include "patients/journal_rows.h"

#include <QAbstractListModel>
#include <QDate>
#include <QFont>
#include <QList>
#include <QLocale>
#include <QSet>
#include <QString>

#include <optional>

namespace patients
{

class PatientStore;

// The journal window's list: a patient's journal, newest first, as day headings, one item per
// piece of work (journal_rows.h) and, under an unfolded one, an item per entry. The journal is
// read from the store a page at a time as the list asks for more, without the entries' texts,
// so that a stay of any length opens as fast as a short one.
class JournalListModel : public QAbstractListModel
{
public:
    explicit JournalListModel(PatientStore &store, QObject *parent = nullptr);

    // Reads the journal of the patient ID anew (0: none) from its newest entry, listing the
    // pieces of work whose last entry is of PROGRAM and WINDOW (empty: any), and reads its first
    // page. The pieces of work are told apart over the whole journal, so that a filter never
    // joins entries another window parted.
    void reset(qint64 id, const QString &program, const QString &window);
    // The texts of the list follow LOCALE; its headings are FONT in bold.
    void setLook(const QLocale &locale, const QFont &font);
    // Why the journal could not be read; empty when it could.
    QString problem() const { return m_problem; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    // The day of ITEM (a heading, or an item under it); invalid for no item.
    QDate dayAt(int item) const;
    // The entry ITEM shows: an unfolded entry, or the last entry of a piece of work; none for
    // a heading.
    const JournalEntry *entryAt(int item) const;
    // The piece of work ITEM belongs to; none for a heading.
    const JournalRow *rowAt(int item) const;
    bool isUnfoldedEntry(int item) const;
    bool isUnfolded(const JournalRow &row) const;
    // Unfolds or folds the piece of work of ITEM; returns the item of the piece of work.
    int toggleUnfolded(int item);
    // The item that shows ENTRY (its own when its piece of work is unfolded), reading further
    // pages until the list has come to its time; -1 when the list holds none.
    int itemOf(const JournalEntry &entry);

private:
    struct Item {
        QDate day;
        qsizetype row = -1; // in m_rows; -1: a heading
        qsizetype entry = -1; // in the row's entries; -1: the row itself
    };

    void addRow(JournalRow row, QList<Item> &items);
    QList<Item> entryItems(qsizetype row) const;
    // TEXT shared with an equal one read before, so that a long stay holds each window's title once.
    QString shared(const QString &text);

    PatientStore &m_store;
    qint64 m_patient = 0;
    QString m_program;
    QString m_window;
    QList<JournalRow> m_rows; // newest first; each row's entries oldest first
    JournalRow m_open; // the oldest piece of work read, which the next page may go on with
    std::optional<JournalEntry> m_oldest; // the oldest entry read
    bool m_atEnd = true;
    QList<Item> m_items;
    QDate m_lastDay;
    QSet<qint64> m_unfolded; // by the first entry's id
    QSet<QString> m_texts;
    QString m_problem;
    QLocale m_locale;
    QFont m_font;
};

} // namespace patients
