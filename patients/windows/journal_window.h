#pragma once

#include "patients/journal_entry.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace patients
{

class PatientSession;

// The journal window ("Журнал расчетов"), the same in every program: the current patient's
// computations, newest first, grouped by day, each piece of work one row with its key figures
// (journal_rows.h), unfolded into its entries on request; the chosen one shown whole; a filter
// by program and window; the copy of one entry or of a day as plain text; a day printed or
// saved as PDF; the mark of an erroneous entry with its reason (it stays, struck through, with
// the time and reason of the marking).
class JournalWindow : public QWidget
{
    Q_OBJECT

public:
    explicit JournalWindow(PatientSession &session, QWidget *parent = nullptr);

    // Opens the program's journal window (one at most), or brings it to the front.
    static void open(QWidget *parent);

private:
    void reload();
    void fillFilters();
    void fillList();
    void showChosen();
    const JournalEntry *chosenEntry() const;
    // ENTRIES with their texts read from the store.
    QList<JournalEntry> withTexts(const QList<JournalEntry> &entries) const;
    QDate chosenDay() const;
    QList<JournalEntry> shownOfDay(const QDate &day) const;
    void copyEntry();
    void copyDay();
    void markErroneous();
    // The reason the user gives for marking an entry erroneous; none when they gave up.
    std::optional<QString> askReason();
    void toggleUnfolded();
    void dayToPdf();
    void printDay();
    void toJson(bool wholeStay);
    // Asks where to save; empty when the user gave up.
    QString saveAs(const QString &caption, const QString &name, const QString &filter);

    PatientSession &m_session;
    QList<JournalEntry> m_entries; // the current patient's, newest first; a text read when shown
    QList<QList<qsizetype>> m_rows; // the indices in m_entries of each row's entries, oldest first
    QSet<qint64> m_unfolded; // the rows shown with their entries, by their first entry's id
    QLabel *m_problem;
    QComboBox *m_program;
    QComboBox *m_window;
    QListWidget *m_list;
    QPlainTextEdit *m_text;
    QPushButton *m_copyEntry;
    QPushButton *m_copyDay;
    QPushButton *m_mark;
    QPushButton *m_unfold;
    QPushButton *m_printDay;
    QPushButton *m_pdfDay;
    QPushButton *m_jsonDay;
    QPushButton *m_jsonStay;
};

} // namespace patients
