#pragma once

#include "assessment.h"
#include "ui_mainunit.h"

#include <QWidget>

#include <optional>

namespace desktop
{
class StaleFigures;
}

// The tooltip of "Отчет" while the results are stale.
inline constexpr char reportWaitsToolTip[]
    = "Исходные данные изменены после расчета: нажмите «Расчет», чтобы напечатать отчет с новыми результатами.";

class TAboutForm;
class THelpForm;
class TRepForm;

// The assessment window: inputs, results, the membership chart and the comments.
class TMainForm : public QWidget
{
    Q_OBJECT

public:
    explicit TMainForm(QWidget *parent = nullptr);

    // The memberships of the last successful computation, all 0 before the first.
    const Memberships &classMembership() const { return m_classMembership; }
    // The assessment from the inputs the window shows, as "Расчет" makes it.
    void computeAgain() { BitBtn1Click(); }

private:
    void FormCreate();
    void sizeOutputs();
    void BitBtn1Click();
    void BitBtn4Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn5Click();

    assessment::Inputs inputs() const;
    void showResults(const assessment::Results &results);
    void showInputError();
    // The chart and the report button as the results are stale or current.
    void showWhetherStale();
    void markImplausibleValues();
    // The fields of the computed results, for the copy of results and the report.
    QList<QWidget *> resultFields() const;
    // The memberships the chart shows as bars, for the copy of results.
    QStringList membershipLines() const;

    Ui::TMainForm ui;
    Memberships m_classMembership {};
    bool m_barsShown = false;
    // The name in Edit1 at the last successful computation; none before the first.
    std::optional<QString> m_computedName;
    // The results, marked when an input they were computed from changes.
    desktop::StaleFigures *m_staleFigures = nullptr;
    // Made on first use, children of this window: most runs never open them, and making
    // them would lengthen the start.
    TRepForm *m_repForm = nullptr;
    THelpForm *m_helpForm = nullptr;
    TAboutForm *m_aboutForm = nullptr;
};
