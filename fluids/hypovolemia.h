#pragma once

#include "fluids/clswaterelectrolits.h"
#include "fluids/input_error.h"
#include "fluids/replacement_pages.h"
#include "ui_hypovolemia.h"

#include <QMainWindow>

namespace desktop
{
class StaleFigures;
}

#include <array>

class TAboutHypoVol;

namespace fluids
{
struct Readouts;
struct ChartReading;
}

// The workbench's one working window: the patient panel and compartment display, the
// shock-index chart with its blood-loss panel, and the tab pages. It owns the patient model
// and moves texts between its controls and the computations of fluids_core.
class TfrmHypovolemia : public QMainWindow
{
    Q_OBJECT

public:
    explicit TfrmHypovolemia(QWidget *parent = nullptr);

    // Every label a computation writes a figure into, on every page.
    QList<QWidget *> outputFields() const;
    // What a pick on the chart comes to, the blood loss and its class: of the outputs, those a
    // journal row shows.
    QList<QWidget *> keyFigures() const;
    // The workbench's computation from the inputs it shows, as an entry of the journal is opened
    // again: the patient set up with "Да", then the point typed beside the chart picked, when
    // one is typed.
    void computeAgain();

protected:
    // The key preview: the window sees each key before the focused control.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void sbYesClick();
    void sbSex1Click(bool down);
    void sbSex2Click(bool down);
    void N3Click();
    void Chart2MouseMove(const QPointF &position);
    void Chart2MouseDown(const QPointF &position);
    void sbPickClick();
    // The pick of a point of the chart, clicked or typed.
    void pickPoint(const fluids::ChartReading &reading);
    void sbCalculateClick();
    // Shared by the four calculator buttons, told apart by their Tag.
    void sbGG1Click();

    void nameCopyCaptions();
    void writeReadouts(const fluids::Readouts &readouts);
    void writePages(const fluids::ReplacementPages &pages);
    void showMessage(const std::optional<desktop::Message> &message);
    // Shows the message, then gives `focus` (the box of a missing input, if any) the focus.
    void showMessage(const std::optional<desktop::Message> &message, QWidget *focus);
    // How each output's figure is computed, told by its tooltip.
    void setOutputTooltips();
    // One label for each kind of solution, indexed by kind.
    using KindLabels = std::array<QLabel *, fluids::solutionKindCount>;

    Ui::TfrmHypovolemia ui;
    fluids::CWaterElectrolits m_model;
    // The chart follows the mouse once a patient is set up, and from then on.
    bool m_patientReady = false;
    // The figures of "Да", a pick, the sectors and the calculators, marked when an input they
    // were computed from changes.
    desktop::StaleFigures *m_staleFigures = nullptr;
    TAboutHypoVol *m_about = nullptr;
};
