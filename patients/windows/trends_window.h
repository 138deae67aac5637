#pragma once

#include "patients/trend_series.h"
#include "patients/windows/trends_chart.h"

#include <QList>
#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace patients
{

class PatientSession;

// The plausible ranges of the quantities a patient carries, from the patient window's table.
QuantityRanges patientQuantityRanges();

// The "Динамика" window, the same in every program: what can be charted for the current patient
// (trend_series.h) as a list to tick, and one chart per ticked item, stacked on one time axis
// (the stay, or the days chosen); a point picked shows its value and time and names its journal
// entry; the charts printed, saved as PDF, copied as a picture or as numbers.
class TrendsWindow : public QWidget
{
    Q_OBJECT

public:
    explicit TrendsWindow(PatientSession &session, QWidget *parent = nullptr);

    // Opens the program's "Динамика" window (one at most), or brings it to the front.
    static TrendsWindow *open(QWidget *parent);
    // The action "Динамика" (Ctrl+D) that opens it, named mnuTrends: added to WINDOW, so that
    // its key works wherever WINDOW has the focus, and to MENU when there is one, right after
    // AFTER when it is given (the journal's item).
    static QAction *addOpenAction(QWidget *window, QMenu *menu = nullptr, QAction *after = nullptr);

    const QList<TrendItem> &items() const { return m_items; }
    QList<TrendsChart *> charts() const { return m_charts; }
    // What the charts show, in their order: for copies and the printed page.
    QList<TrendChartContent> shownContents() const;

signals:
    // A point picked on a chart belongs to this journal entry.
    void entryChosen(qint64 entryId);

private:
    void reload();
    void followStore();
    void fillDays();
    void showCharts();
    void wholeStay();
    void showPoint(const TrendsChart *chart, const TrendPoint &point, bool picked);
    void copyPicture();
    void copyNumbers();
    void toPdf();
    void print();
    QDate firstDay() const;
    QDate lastDay() const;

    PatientSession &m_session;
    QList<TrendItem> m_items;
    QList<TrendsChart *> m_charts;
    QLabel *m_problem;
    QListWidget *m_list;
    QComboBox *m_from;
    QComboBox *m_to;
    QPushButton *m_wholeStay;
    QCheckBox *m_showErroneous;
    QScrollArea *m_scroll;
    QWidget *m_chartsBox;
    QVBoxLayout *m_chartsLayout;
    QLabel *m_empty;
    QLabel *m_picked;
    QPushButton *m_copyNumbers;
    QPushButton *m_copyPicture;
    QPushButton *m_print;
    QPushButton *m_pdf;
    bool m_outdated = false; // the store changed while the window was hidden
};

} // namespace patients
