#pragma once

#include "patients/journal_entry.h"

#include <QDate>
#include <QList>
#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QListView;
class QPlainTextEdit;
class QPushButton;

namespace patients
{

class JournalListModel;
class PatientSession;

// The journal window ("Журнал расчетов"), the same in every program: the current patient's
// computations, newest first, grouped by day, each piece of work one row with its key figures
// (journal_rows.h), unfolded into its entries on request; the chosen one shown whole; a filter
// by program and window; the copy of one entry or of a day as plain text; a day printed or
// saved as PDF; the mark of an erroneous entry with its reason (it stays, struck through, with
// the time and reason of the marking); the chosen entry opened again in its window with its
// inputs (journal_reopen.h). The list reads the journal as it is scrolled
// (JournalListModel), and only the chosen entry's text.
class JournalWindow : public QWidget
{
    Q_OBJECT

public:
    explicit JournalWindow(PatientSession &session, QWidget *parent = nullptr);

    // Opens the program's journal window (one at most), or brings it to the front.
    static void open(QWidget *parent);
    // The program's journal window while it shows; null otherwise.
    static JournalWindow *shown();

    // Chooses the current patient's entry ENTRY_ID in the list, the filters cleared when they
    // hide it; nothing changes when the journal holds no such entry.
    void showEntry(qint64 entryId);

private:
    void reload();
    void followStore();
    void fillFilters(const QList<std::pair<QString, QString>> &windows);
    void fillList();
    void showChosen();
    int chosenItem() const;
    // The chosen entry whole, as the store holds it; none when a heading or nothing is chosen.
    const JournalEntry *chosenEntry() const;
    QDate chosenDay() const;
    // The entries of DAY, whole, in the pieces of work the filters show, oldest first.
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
    JournalListModel *m_model;
    std::optional<JournalEntry> m_chosen; // read whole when chosen
    bool m_holdsEntries = false;
    bool m_outdated = false; // the store changed while the window was hidden
    QLabel *m_problem;
    QComboBox *m_program;
    QComboBox *m_window;
    QListView *m_list;
    QPlainTextEdit *m_text;
    QPushButton *m_openInWindow;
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
