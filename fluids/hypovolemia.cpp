/*
 * Main window of the hypovolemia workbench. The constructor builds the form, wires its buttons,
 * chart and menus to handlers, names every figure for copying and sets the tooltips. Each handler
 * reads the field texts and calls a computation from the fluids namespace on m_model. It writes
 * back only the outputs that computation set, and tells m_staleFigures which inputs produced them.
 * It records successful figures in the patient journal and then shows any message, focusing the
 * field at fault. "Да" (sbYesClick) must succeed before the chart and the typed pick do anything,
 * which m_patientReady gates. The pick fills the loss figures and the replacement pages.
 */
#include "fluids/hypovolemia.h"

#include "desktop/message_box.h"
#include "desktop/program_style.h"
#include "desktop/results_copy.h"
#include "desktop/stale_figures.h"
#include "fluids/plausible_ranges.h"
#include "patients/windows/journal_record.h"
#include "patients/windows/journal_reopen.h"
#include "patients/windows/journal_window.h"
#include "patients/windows/patient_prefill.h"
#include "patients/windows/patient_window.h"
#include "patients/windows/trends_window.h"

#include "fluids/abouthypovol.h"
#include "fluids/dilution_calculators.h"
#include "fluids/number_key_filter.h"
#include "fluids/patient_setup.h"
#include "fluids/sector_distribution.h"
#include "fluids/shock_index_pick.h"
#include "fluids/workbench_look.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QScreen>
#include <QStyle>

namespace
{

void setForeground(QWidget *widget, const fluids::Rgb &colour)
{
    // Only the WindowText role changes, so the label's other palette colours stay; this colours
    // the loss class.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColor(colour.red, colour.green, colour.blue));
    widget->setPalette(palette);
}

// Writes an output that the computation set; one it did not reach stays as it was.
void write(QLabel *label, const std::optional<QString> &text)
{
    if (text)
        label->setText(*text);
}

// Column labels are written in kind order 0 to 2, and an unset text leaves its label unchanged.
void write(const std::array<QLabel *, fluids::solutionKindCount> &labels, const fluids::PerSolutionKind &texts)
{
    for (std::size_t kind = 0; kind < labels.size(); ++kind)
        write(labels[kind], texts[kind]);
}

void centreOnScreen(QWidget *window)
{
    // With no primary screen the window stays where it was placed.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // frameGeometry includes the title bar, so the whole frame is centred, not just the client
        // area.
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

} // namespace

// The frame's buttons are given with the window, not set after the form is built: changing
// them later makes the window anew and polishes every control of the form once more.
TfrmHypovolemia::TfrmHypovolemia(QWidget *parent)
    : QMainWindow(parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    ui.setupUi(this);
    applyWorkbenchLook(ui);
    // The window opens on the blood-loss page. The form leaves the first page current, so that
    // the page is turned once, with the tabs' own style and the pages' fonts, rather than
    // measured first with Fusion's and again after the look.
    ui.pcPages->setCurrentWidget(ui.tsBloodLoss);
    // Icons come from Qt's own files through the current style, so the buttons need no images of
    // their own.
    ui.sbYes->setIcon(desktop::iconOfQtFiles(QStyle::SP_DialogApplyButton, style()));
    const QIcon calculate = desktop::iconOfQtFiles(QStyle::SP_ArrowRight, style());
    for (QToolButton *button : { ui.sbCalculate, ui.sbGG1, ui.sbGG2, ui.sbGG3, ui.sbGG4 })
        button->setIcon(calculate);
    // Only children that exist now, including all those setupUi made, send their events to
    // eventFilter; a control added later gets no Enter or number-key handling.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
    // Tooltips are built once, with the default QLocale at start.
    setOutputTooltips();

    connect(ui.sbYes, &QToolButton::clicked, this, &TfrmHypovolemia::sbYesClick);
    connect(ui.sbSex1, &QToolButton::toggled, this, &TfrmHypovolemia::sbSex1Click);
    connect(ui.sbSex2, &QToolButton::toggled, this, &TfrmHypovolemia::sbSex2Click);
    connect(ui.mnuPatient, &QAction::triggered, this, [this] { patients::PatientWindow::open(this); });
    connect(ui.mnuJournal, &QAction::triggered, this, [this] { patients::JournalWindow::open(this); });
    patients::TrendsWindow::addOpenAction(this, ui.N1, ui.mnuJournal);
    // When the journal reopens this window, computeAgain is what runs the figures again.
    patients::setWindowReopener(patients::oneWindowReopener(this, [this] { computeAgain(); }));
    connect(ui.N3, &QAction::triggered, this, &TfrmHypovolemia::N3Click);
    connect(ui.Chart2, &ShockIndexChart::pointerMoved, this, &TfrmHypovolemia::Chart2MouseMove);
    connect(ui.Chart2, &ShockIndexChart::pointerPressed, this, &TfrmHypovolemia::Chart2MouseDown);
    connect(ui.sbPick, &QToolButton::clicked, this, &TfrmHypovolemia::sbPickClick);
    connect(ui.sbCalculate, &QToolButton::clicked, this, &TfrmHypovolemia::sbCalculateClick);
    // All four buttons share one slot; sbGG1Click tells them apart by the sender's Tag property.
    for (QToolButton *button : { ui.sbGG1, ui.sbGG2, ui.sbGG3, ui.sbGG4 })
        connect(button, &QToolButton::clicked, this, &TfrmHypovolemia::sbGG1Click);

    nameCopyCaptions();
    const struct {
        QWidget *field;
        const desktop::PlausibleRange &range;
    } hinted[] = {
        { ui.txtkg, plausible_ranges::bodyMass },
        { ui.txtcm, plausible_ranges::height },
        { ui.txtHbstart, plausible_ranges::haemoglobin },
        { ui.txtHtstart, plausible_ranges::haematocrit },
        { ui.txtGG1, plausible_ranges::haemoglobin },
        { ui.txtGG5, plausible_ranges::haemoglobin },
    };
    // Both haemoglobin calculator fields share the Hb range of the patient panel.
    for (const auto &[field, range] : hinted)
        desktop::markImplausibleValues(field, range, plausible_ranges::plausibleNumber);
    // The workbench reads numbers with a full stop, which a typed comma becomes.
    using patients::Quantity;
    constexpr auto fullStop = patients::PatientField::Numbers::FullStop;
    // Each entry pairs a field with the patient quantity it is filled from; the sex entry fills
    // the two sex buttons.
    patients::prefillFromPatient(this,
        { patients::patientValue(ui.txtkg, Quantity::Mass, fullStop), patients::patientHeight(ui.txtcm, fullStop),
            patients::patientSex(ui.sbSex1, ui.sbSex2),
            patients::patientValue(ui.txtHbstart, Quantity::Haemoglobin, fullStop),
            patients::patientValue(ui.txtHtstart, Quantity::Haematocrit, fullStop),
            patients::patientValue(ui.txtGG1, Quantity::Haemoglobin, fullStop),
            patients::patientValue(ui.txtGG5, Quantity::Haemoglobin, fullStop) });
    // The lambda asks outputFields at copy time rather than keeping a list made now.
    desktop::enableResultsCopy(this, [this] { return outputFields(); });
    // Only the loss in ml and its class carry the key-figure property.
    for (QWidget *figure : keyFigures())
        figure->setProperty(desktop::keyFigureProperty, true);
    m_staleFigures = new desktop::StaleFigures(this);

    // The window is sized to the form with its look and fonts applied, then its frame is centred.
    adjustSize();
    centreOnScreen(this);
}

// The patient panel's captions double as the units of the field before them ("кг Рост"),
// and the pages' figures stand in grids under a heading and column heads: a copy names each
// field by what those captions say together.
void TfrmHypovolemia::nameCopyCaptions()
{
    // Each caption is stored as a dynamic property on the control, where the copy reads it.
    const auto name
        = [](QWidget *control, const QString &caption) { control->setProperty(desktop::copyCaptionProperty, caption); };
    name(ui.txtkg, QStringLiteral("Вес, кг"));
    name(ui.txtcm, QStringLiteral("Рост, см"));
    name(ui.sbSex1, QStringLiteral("Пол"));
    name(ui.sbSex2, QStringLiteral("Пол"));
    name(ui.txtHbstart, QStringLiteral("Hb, г/л"));
    name(ui.txtHtstart, QStringLiteral("Ht, %"));
    // The volume field's caption joins the two labels beside it with ", ".
    name(ui.txtSolVolum, ui.Label3->text() + QStringLiteral(", ") + ui.Label4->text());
    // The chart's readings and the pages' figures are copied whichever page is in front: each
    // is named, as the place it takes on a page says nothing beside a hidden page.
    name(ui.lblAlg1, ui.lblAlgCaption1->text());
    name(ui.lblAlg2, ui.lblAlgCaption2->text());
    name(ui.lblAlg3, ui.lblAlgCaption3->text());
    // These figures carry their captions in their own texts.
    for (QWidget *figure : { ui.lblkg, ui.lblVol1, ui.lblVol2, ui.lblVol3, ui.lblVol4, ui.lblVol5, ui.lblBL1 })
        name(figure, QString());
    // The typed point is copied as the read-outs of the pick it made.
    for (QWidget *field : { ui.txtPickRate, ui.txtPickPressure })
        field->setProperty(desktop::copyLeftOutProperty, true);
    // The three loss figures share the heading in Label, each followed by its own label's text.
    name(ui.lblBL5, ui.Label->text() + QStringLiteral(", ") + ui.Label9->text());
    name(ui.lblBL6, ui.Label->text() + QStringLiteral(", ") + ui.Label30->text());
    // remove strips every colon from the copy of the class label's text; the label itself is
    // unchanged.
    name(ui.lblBL7, ui.Label->text() + QStringLiteral(", ") + ui.Label32->text().remove(u':'));

    const struct {
        const QLabel *heading;
        std::array<const QLabel *, fluids::solutionKindCount> columns;
        std::array<QWidget *, fluids::solutionKindCount> firstRow, secondRow;
    } grids[] = {
        { ui.Label11, { ui.lblSolVolumCaption0, ui.lblSolVolumCaption1, ui.lblSolVolumCaption2 },
            { ui.lblSolVolum0, ui.lblSolVolum1, ui.lblSolVolum2 }, { ui.lblRatio0, ui.lblRatio1, ui.lblRatio2 } },
        { ui.Label13, { ui.lblEdemaCaption0, ui.lblEdemaCaption1, ui.lblEdemaCaption2 },
            { ui.lblEdema0, ui.lblEdema1, ui.lblEdema2 }, { ui.lblEdema00, ui.lblEdema10, ui.lblEdema20 } },
    };
    // Both rows of a column get the same caption: the heading with its whitespace and line breaks
    // simplified, then ", " and the column head.
    for (const auto &grid : grids) {
        for (std::size_t kind = 0; kind < fluids::solutionKindCount; ++kind) {
            const QString caption
                = grid.heading->text().simplified() + QStringLiteral(", ") + grid.columns[kind]->text();
            name(grid.firstRow[kind], caption);
            name(grid.secondRow[kind], caption);
        }
    }
    const struct {
        const QLabel *row;
        std::array<QWidget *, fluids::solutionKindCount> figures;
    } sectorRows[] = {
        { ui.Label8, { ui.lblSol0, ui.lblSol1, ui.lblSol2 } },
        { ui.Label26, { ui.lblSol00, ui.lblSol10, ui.lblSol20 } },
        { ui.Label25, { ui.lblSol01, ui.lblSol11, ui.lblSol21 } },
    };
    const std::array<const QLabel *, fluids::solutionKindCount> sectorColumns { ui.Label5, ui.Label6, ui.Label7 };
    // Sector figures are named by row and column: kind 0's plasma figure gets Label8's text, ", "
    // and Label5's text.
    for (const auto &row : sectorRows) {
        for (std::size_t kind = 0; kind < fluids::solutionKindCount; ++kind)
            name(row.figures[kind], row.row->text() + QStringLiteral(", ") + sectorColumns[kind]->text());
    }
    const struct {
        const QLabel *heading;
        QWidget *before, *change, *after, *start, *target, *needed;
    } calculators[] = {
        { ui.Label42, ui.txtGG1, ui.txtGG2, ui.lblGG1, ui.txtGG3, ui.txtGG4, ui.lblGG2 },
        { ui.Label63, ui.txtGG5, ui.txtGG6, ui.lblGG3, ui.txtGG7, ui.txtGG8, ui.lblGG4 },
    };
    // One heading covers two calculators: the before/change/after row of one and the
    // start/target/needed row of the next.
    for (const auto &calculator : calculators) {
        const QString heading = calculator.heading->text() + QStringLiteral(", ");
        name(calculator.before, heading + QStringLiteral("до, г/л"));
        name(calculator.change, heading + QStringLiteral("мл"));
        name(calculator.after, heading + QStringLiteral("после, г/л"));
        // The second row's fields stand under "[нач.]" and "[конеч.]" alone: the window gives
        // them no unit.
        name(calculator.start, heading + QStringLiteral("нач."));
        name(calculator.target, heading + QStringLiteral("конеч."));
        name(calculator.needed, heading + QStringLiteral("мл"));
    }
}

// These are all the figures that a copy offers, in copy order; an output label missing from this
// list is never copied.
QList<QWidget *> TfrmHypovolemia::outputFields() const
{
    return { ui.lblkg, ui.lblVol1, ui.lblVol2, ui.lblVol3, ui.lblVol4, ui.lblVol5, ui.lblBL1, ui.lblAlg1, ui.lblAlg2,
        ui.lblAlg3, ui.lblBL5, ui.lblBL6, ui.lblBL7, ui.lblSolVolum0, ui.lblSolVolum1, ui.lblSolVolum2, ui.lblRatio0,
        ui.lblRatio1, ui.lblRatio2, ui.lblEdema0, ui.lblEdema1, ui.lblEdema2, ui.lblEdema00, ui.lblEdema10,
        ui.lblEdema20, ui.lblInfuz1, ui.lblInfuz2, ui.lblInfuz3, ui.lblHbEnd, ui.lblBloodAdd1, ui.lblBloodAdd,
        ui.lblBloodAdd2, ui.lblSol0, ui.lblSol1, ui.lblSol2, ui.lblSol00, ui.lblSol10, ui.lblSol20, ui.lblSol01,
        ui.lblSol11, ui.lblSol21, ui.lblGG1, ui.lblGG2, ui.lblGG3, ui.lblGG4 };
}

// These are the loss in ml and its class.
QList<QWidget *> TfrmHypovolemia::keyFigures() const
{
    return { ui.lblBL6, ui.lblBL7 };
}

bool TfrmHypovolemia::eventFilter(QObject *watched, QEvent *event)
{
    // Everything but a key press goes to the base class filter.
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // FormKeyPress: Enter goes no further and moves the focus on, wrapping after the last
    // control; in the typed point's second field it picks the point, as its button does.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Only the pressure field picks; Enter in the rate field just moves the focus on.
        if (watched == ui.txtPickPressure)
            sbPickClick();
        else
            focusNextChild();
        // The key is consumed, so the control itself never sees Enter.
        return true;
    }
    // txtHbstartKeyPress, shared by every numeric box.
    if (auto *box = qobject_cast<QLineEdit *>(watched))
        return filterTypedNumberKey(box, key);
    // Other key presses in other controls are passed on unfiltered.
    return false;
}

void TfrmHypovolemia::closeEvent(QCloseEvent *event)
{
    // The about window exists only once N3Click has made it, so this is skipped until then.
    if (m_about)
        m_about->close();
    // The event is accepted unconditionally, so the main window always closes.
    event->accept();
}

void TfrmHypovolemia::showMessage(const std::optional<desktop::Message> &message)
{
    if (message)
        desktop::ShowMessage(this, *message);
}

void TfrmHypovolemia::showMessage(const std::optional<desktop::Message> &message, QWidget *focus)
{
    showMessage(message);
    // The window is activated first, so the focus goes to the field in this window after the box.
    if (focus) {
        activateWindow();
        focus->setFocus(Qt::OtherFocusReason);
    }
}

void TfrmHypovolemia::setOutputTooltips()
{
    // One default locale serves every tooltip below, so all of them share one decimal separator.
    const QLocale locale;
    const fluids::PatientTooltips patient = fluids::patientTooltips(locale);
    ui.lblkg->setToolTip(patient.mass);
    ui.lblVol1->setToolTip(patient.totalWater);
    ui.lblVol2->setToolTip(patient.intracellular);
    ui.lblVol3->setToolTip(patient.extracellular);
    ui.lblVol4->setToolTip(patient.interstitial);
    ui.lblVol5->setToolTip(patient.plasma);
    ui.lblBL1->setToolTip(patient.bloodVolume);

    const fluids::PickTooltips pick = fluids::pickTooltips(locale);
    ui.lblAlg1->setToolTip(pick.systolic);
    ui.lblAlg2->setToolTip(pick.heartRate);
    ui.lblAlg3->setToolTip(pick.shockIndex);
    ui.lblBL5->setToolTip(pick.lossPercent);
    ui.lblBL6->setToolTip(pick.bloodLoss);
    ui.lblBL7->setToolTip(pick.lossClass);
    // An axis whose least value is 40 and most is 200 would read "40 до 200".
    const auto span = [&](fluids::AxisSpan axis) {
        return locale.toString(axis.least) + QStringLiteral(" до ") + locale.toString(axis.most);
    };
    ui.txtPickRate->setToolTip(QStringLiteral("ЧСС точки графика, от %1 в минуту").arg(span(fluids::heartRateAxis)));
    ui.txtPickPressure->setToolTip(
        QStringLiteral("АД систолическое точки графика, от %1 мм рт. ст.; Enter отмечает точку")
            .arg(span(fluids::systolicAxis)));
    ui.sbPick->setToolTip(
        QStringLiteral("Отметить на графике точку с введёнными ЧСС и АД систолическим, как щелчком мыши (после «Да»)"));

    const KindLabels volumes { ui.lblSolVolum0, ui.lblSolVolum1, ui.lblSolVolum2 };
    const KindLabels ratios { ui.lblRatio0, ui.lblRatio1, ui.lblRatio2 };
    const KindLabels edemas { ui.lblEdema0, ui.lblEdema1, ui.lblEdema2 };
    const KindLabels edemaPercents { ui.lblEdema00, ui.lblEdema10, ui.lblEdema20 };
    const KindLabels plasma { ui.lblSol0, ui.lblSol1, ui.lblSol2 };
    const KindLabels interstitial { ui.lblSol00, ui.lblSol10, ui.lblSol20 };
    const KindLabels cells { ui.lblSol01, ui.lblSol11, ui.lblSol21 };
    // Each kind's column gets the same tooltip texts for its ratio and percent labels; the volume,
    // growth and sector texts depend on the kind.
    for (int kind = 0; kind < fluids::solutionKindCount; ++kind) {
        volumes[kind]->setToolTip(fluids::replacementVolumeTooltip(kind, locale));
        ratios[kind]->setToolTip(fluids::replacementRatioTooltip());
        edemas[kind]->setToolTip(fluids::interstitialGrowthTooltip(kind, locale));
        edemaPercents[kind]->setToolTip(fluids::interstitialGrowthPercentTooltip());
        plasma[kind]->setToolTip(fluids::sectorShareTooltip(fluids::Sector::Plasma, kind, locale));
        interstitial[kind]->setToolTip(fluids::sectorShareTooltip(fluids::Sector::Interstitial, kind, locale));
        cells[kind]->setToolTip(fluids::sectorShareTooltip(fluids::Sector::Cells, kind, locale));
    }

    const fluids::PlanTooltips plan = fluids::planTooltips(locale);
    ui.lblHbEnd->setToolTip(plan.hbEnd);
    ui.lblInfuz1->setToolTip(plan.crystalloids);
    ui.lblInfuz2->setToolTip(plan.colloids);
    ui.lblInfuz3->setToolTip(plan.infusionTotal);
    ui.lblBloodAdd1->setToolTip(plan.redCellMass);
    ui.lblBloodAdd->setToolTip(plan.wholeBlood);
    ui.lblBloodAdd2->setToolTip(plan.bloodRatio);

    // The calculators are numbered by their buttons' Tag, 1 to 4, as their result labels are.
    int tag = 1;
    // The initializer list keeps its order, so lblGG1 gets Tag 1's tooltip, and so on up to lblGG4
    // with Tag 4's.
    for (QLabel *result : { ui.lblGG1, ui.lblGG2, ui.lblGG3, ui.lblGG4 })
        result->setToolTip(fluids::dilutionCalculatorTooltip(tag++));
}

// Shared by pointer following and the pick; a readout left unset keeps its text.
void TfrmHypovolemia::writeReadouts(const fluids::Readouts &readouts)
{
    write(ui.lblAlg1, readouts.systolic);
    write(ui.lblAlg2, readouts.heartRate);
    write(ui.lblAlg3, readouts.shockIndex);
}

void TfrmHypovolemia::writePages(const fluids::ReplacementPages &pages)
{
    const KindLabels volumes { ui.lblSolVolum0, ui.lblSolVolum1, ui.lblSolVolum2 };
    const KindLabels ratios { ui.lblRatio0, ui.lblRatio1, ui.lblRatio2 };
    // Kind indexes 0 to 2 in both arrays, matching the page's columns.
    for (std::size_t kind = 0; kind < volumes.size(); ++kind) {
        write(volumes[kind], pages.volume[kind]);
        write(ratios[kind], pages.ratio[kind]);
    }
    const KindLabels edemas { ui.lblEdema0, ui.lblEdema1, ui.lblEdema2 };
    const KindLabels edemaPercents { ui.lblEdema00, ui.lblEdema10, ui.lblEdema20 };
    for (std::size_t kind = 0; kind < edemas.size(); ++kind) {
        write(edemas[kind], pages.edema[kind]);
        write(edemaPercents[kind], pages.edemaPercent[kind]);
    }
    // The plan labels follow the grids; one that the computation did not reach keeps its earlier
    // text.
    write(ui.lblHbEnd, pages.hbEnd);
    write(ui.lblInfuz1, pages.crystalloids);
    write(ui.lblInfuz2, pages.colloids);
    write(ui.lblInfuz3, pages.infusionTotal);
    write(ui.lblBloodAdd1, pages.redCellMass);
    write(ui.lblBloodAdd, pages.wholeBlood);
    write(ui.lblBloodAdd2, pages.bloodRatio);
}

void TfrmHypovolemia::computeAgain()
{
    // m_patientReady may come from this run of "Да" or an earlier one.
    sbYesClick();
    // Only a typed point is picked again; a point clicked on the chart is not repeated.
    if (m_patientReady && !ui.txtPickRate->text().isEmpty() && !ui.txtPickPressure->text().isEmpty())
        sbPickClick();
}

void TfrmHypovolemia::sbYesClick()
{
    const fluids::PatientEntry entry { ui.txtkg->text(), ui.txtcm->text(), ui.sbSex1->isChecked(),
        ui.sbSex2->isChecked() };
    const fluids::PatientSetup setup = fluids::setUpPatient(m_model, entry, QLocale());
    // Once set, m_patientReady stays set in this window; a later failed "Да" leaves the pick
    // button enabled.
    if (setup.done) {
        m_patientReady = true;
        ui.sbPick->setEnabled(true);
    }
    // The panel is written whether or not the setup is done, so any figures it reached before
    // stopping still show.
    const fluids::PatientBand &band = setup.outcome.outputs;
    write(ui.lblkg, band.mass);
    write(ui.lblVol1, band.totalWater);
    write(ui.lblVol2, band.intracellular);
    write(ui.lblVol3, band.extracellular);
    write(ui.lblVol4, band.interstitial);
    write(ui.lblVol5, band.plasma);
    write(ui.lblBL1, band.bloodVolume);
    if (setup.done) {
        const QList<QWidget *> figures { ui.lblkg, ui.lblVol1, ui.lblVol2, ui.lblVol3, ui.lblVol4, ui.lblVol5,
            ui.lblBL1 };
        // Marks the seven panel figures as computed from mass, height and both sex buttons.
        m_staleFigures->computed({ ui.txtkg, ui.txtcm, ui.sbSex1, ui.sbSex2 }, figures);
        // A setup that is done but carries a message shows that box and leaves the journal alone.
        if (!setup.outcome.message)
            patients::recordComputation(this, figures);
    }
    QWidget *focus = nullptr;
    if (setup.outcome.focus) {
        switch (*setup.outcome.focus) {
        case fluids::PatientInput::Mass:
            focus = ui.txtkg;
            break;
        case fluids::PatientInput::Height:
            focus = ui.txtcm;
            break;
        case fluids::PatientInput::Sex:
            // A sex problem focuses the first sex button.
            focus = ui.sbSex1;
            break;
        }
    }
    showMessage(setup.outcome.message, focus);
}

// The two sex buttons form a group that may be all up: pressing one releases the other.
void TfrmHypovolemia::sbSex1Click(bool down)
{
    // Releasing a button does nothing, so both may stay up.
    if (down)
        ui.sbSex2->setChecked(false);
}

void TfrmHypovolemia::sbSex2Click(bool down)
{
    if (down)
        ui.sbSex1->setChecked(false);
}

void TfrmHypovolemia::N3Click()
{
    // Made when first asked for: nothing of it shows at start, which need not pay for it.
    if (!m_about)
        m_about = new TAboutHypoVol(this);
    // show, raise and activateWindow also bring an already open about window to the front.
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

void TfrmHypovolemia::Chart2MouseMove(const QPointF &position)
{
    std::optional<fluids::GuideLines> lines;
    // Guide lines appear only once a patient is ready and the pointer is inside the plot;
    // otherwise they are cleared and the readouts keep their last text.
    if (m_patientReady && ui.Chart2->isInsidePlot(position)) {
        const QPointF values = ui.Chart2->axisValuesAt(position);
        // followPointer may still give nothing for a reading, which also clears the lines.
        lines = fluids::followPointer(fluids::readingAt(values.x(), values.y()), QLocale());
    }
    if (!lines) {
        ui.Chart2->clearGuideLines();
        return;
    }
    ui.Chart2->setGuideLines(lines->vertical, lines->horizontal);
    writeReadouts(lines->readouts.outputs);
    // The box comes after the readouts, so the figures it concerns are already shown.
    showMessage(lines->readouts.message);
}

void TfrmHypovolemia::Chart2MouseDown(const QPointF &position)
{
    // The chart repaints on every press, even outside the plot or before "Да".
    ui.Chart2->update();
    if (!m_patientReady || !ui.Chart2->isInsidePlot(position))
        return;
    const QPointF values = ui.Chart2->axisValuesAt(position);
    pickPoint(fluids::readingAt(values.x(), values.y()));
}

// The point typed beside the chart: the pick a click at those values makes, with the guide
// lines the pointer would have drawn there.
void TfrmHypovolemia::sbPickClick()
{
    // Before "Да" the button and Enter do nothing, with no box.
    if (!m_patientReady)
        return;
    const auto typed = fluids::readTypedPoint({ ui.txtPickRate->text(), ui.txtPickPressure->text() });
    if (typed.message) {
        // The rate field is focused for HeartRate, and the pressure field for any other field.
        showMessage(
            typed.message, typed.focus == fluids::TypedPointField::HeartRate ? ui.txtPickRate : ui.txtPickPressure);
        return;
    }
    // The lines are set only when followPointer gives them, but the pick goes ahead either way.
    if (const std::optional<fluids::GuideLines> lines = fluids::followPointer(*typed.outputs, QLocale()))
        ui.Chart2->setGuideLines(lines->vertical, lines->horizontal);
    ui.Chart2->update();
    pickPoint(*typed.outputs);
}

void TfrmHypovolemia::pickPoint(const fluids::ChartReading &reading)
{
    const fluids::ReplacementEntry replacement { ui.txtHbstart->text(), ui.txtHtstart->text() };
    // Without a pick nothing changes: not the labels, the colour or the chart.
    const std::optional<fluids::ShockIndexPick> pick = fluids::pickShockIndex(m_model, reading, replacement, QLocale());
    if (!pick)
        return;
    // The class label keeps its previous colour when the pick gives none.
    if (pick->classColour)
        setForeground(ui.lblBL7, *pick->classColour);
    if (pick->point)
        ui.Chart2->setPickedPoint(*pick->point);
    const fluids::PickedTexts &texts = pick->outcome.outputs;
    write(ui.lblBL5, texts.lossPercent);
    write(ui.lblBL6, texts.bloodLoss);
    write(ui.lblBL7, texts.lossClass);
    writeReadouts(texts.readouts);
    // The read-outs follow the pointer from here on; the record takes the picked point's.
    for (QLabel *readout : { ui.lblAlg1, ui.lblAlg2, ui.lblAlg3 })
        readout->setProperty(desktop::copyTextProperty, readout->text());
    writePages(texts.pages);
    // The read-outs follow the pointer: the loss and the plan are the pick's figures, from the
    // patient as set up with "Да"; the plan also from Hb and Ht.
    if (!pick->outcome.message) {
        // The loss figures depend on no typed field, only on lblBL1; the pages also depend on Hb
        // and Ht.
        m_staleFigures->computed({}, { ui.lblBL5, ui.lblBL6, ui.lblBL7 }, ui.lblBL1);
        m_staleFigures->computed({ ui.txtHbstart, ui.txtHtstart },
            { ui.lblSolVolum0, ui.lblSolVolum1, ui.lblSolVolum2, ui.lblRatio0, ui.lblRatio1, ui.lblRatio2, ui.lblEdema0,
                ui.lblEdema1, ui.lblEdema2, ui.lblEdema00, ui.lblEdema10, ui.lblEdema20, ui.lblHbEnd, ui.lblInfuz1,
                ui.lblInfuz2, ui.lblInfuz3, ui.lblBloodAdd1, ui.lblBloodAdd, ui.lblBloodAdd2 },
            ui.lblBL1);
        // Only the three loss figures go to the journal, not the pages.
        patients::recordComputation(this, { ui.lblBL5, ui.lblBL6, ui.lblBL7 });
    }
    // Any focus request goes to the starting Hb field.
    showMessage(pick->outcome.message, pick->outcome.focus ? ui.txtHbstart : nullptr);
}

void TfrmHypovolemia::sbCalculateClick()
{
    // The model supplies the patient as set up with "Да"; only the volume is typed here.
    const auto outcome = fluids::distributeOverSectors(m_model, ui.txtSolVolum->text(), QLocale());
    write({ ui.lblSol0, ui.lblSol1, ui.lblSol2 }, outcome.outputs.plasma);
    write({ ui.lblSol00, ui.lblSol10, ui.lblSol20 }, outcome.outputs.interstitial);
    write({ ui.lblSol01, ui.lblSol11, ui.lblSol21 }, outcome.outputs.cells);
    // From the volume and the patient as set up with "Да".
    if (!outcome.message) {
        const QList<QWidget *> figures { ui.lblSol0, ui.lblSol1, ui.lblSol2, ui.lblSol00, ui.lblSol10, ui.lblSol20,
            ui.lblSol01, ui.lblSol11, ui.lblSol21 };
        m_staleFigures->computed({ ui.txtSolVolum }, figures, ui.lblBL1);
        patients::recordComputation(this, figures);
    }
    QWidget *focus = nullptr;
    if (outcome.focus)
        focus = *outcome.focus == fluids::SectorInput::Mass ? ui.txtkg : ui.txtSolVolum;
    showMessage(outcome.message, focus);
}

void TfrmHypovolemia::sbGG1Click()
{
    // When the slot is called directly rather than by a button, there is no tool-button sender and
    // nothing happens.
    const auto *button = qobject_cast<const QToolButton *>(sender());
    if (!button)
        return;
    // A missing Tag property reads as 0, which gives no calculator.
    const fluids::DilutionCalculator *calculator = fluids::dilutionCalculatorForTag(button->property("Tag").toInt());
    if (!calculator)
        return;
    // Each calculator's two text boxes and result label, by Tag.
    const struct {
        QLineEdit *first, *second;
        QLabel *result;
    } fields[] = { { ui.txtGG1, ui.txtGG2, ui.lblGG1 }, { ui.txtGG3, ui.txtGG4, ui.lblGG2 },
        { ui.txtGG5, ui.txtGG6, ui.lblGG3 }, { ui.txtGG7, ui.txtGG8, ui.lblGG4 } };
    // Tag 1 to 4 indexes rows 0 to 3: Tag 3 uses txtGG5, txtGG6 and lblGG3.
    const auto &[first, second, result] = fields[calculator->tag - 1];
    const auto outcome = fluids::runDilutionCalculator(m_model, *calculator, first->text(), second->text(), QLocale());
    // This is written before any box, so on an error the label is already empty when the box
    // appears.
    result->setText(outcome.outputs.result);
    if (!outcome.message) {
        // The result is marked as computed from its two fields and lblBL1, then recorded.
        m_staleFigures->computed({ first, second }, { result }, ui.lblBL1);
        patients::recordComputation(this, { result });
    }
    QWidget *focus = nullptr;
    if (outcome.focus)
        focus = *outcome.focus == fluids::DilutionCalculator::Field::First ? first : second;
    showMessage(outcome.message, focus);
}
