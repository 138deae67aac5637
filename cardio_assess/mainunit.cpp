#include "mainunit.h"

#include "desktop/clock.h"
#include "desktop/hold_size.h"
#include "desktop/message_box.h"
#include "desktop/results_copy.h"
#include "desktop/stale_figures.h"
#include "number_rules.h"
#include "patients/windows/journal_record.h"
#include "patients/windows/journal_reopen.h"
#include "patients/windows/journal_window.h"
#include "patients/windows/patient_prefill.h"
#include "patients/windows/patient_window.h"
#include "patients/windows/trends_window.h"
#include "plausible_ranges.h"

#include "aboutunit.h"
#include "glyphs.h"
#include "helpunit.h"
#include "repunit.h"
#include "window_placement.h"

#include <QLocale>

#include <algorithm>

// The fixed frame is given with the window: set after the form is built, it would make the
// window anew and polish every control once more.
TMainForm::TMainForm(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint)
{
    ui.setupUi(this);
    ui.BitBtn1->setIcon(glyph(Glyph::Compute));
    ui.BitBtn4->setIcon(glyph(Glyph::Report));
    ui.BitBtn2->setIcon(glyph(Glyph::Help));
    ui.BitBtn3->setIcon(glyph(Glyph::About));
    ui.BitBtn5->setIcon(glyph(Glyph::Exit));
    FormCreate();
    const assessment::Tooltips tips = assessment::tooltips(QLocale());
    ui.Edit7->setToolTip(tips.expectedSystolic);
    ui.Edit8->setToolTip(tips.expectedDiastolic);
    ui.Edit9->setToolTip(tips.optimalMass);
    ui.Edit11->setToolTip(tips.kerdoIndex);
    ui.Label14->setToolTip(tips.kerdoRating);
    ui.Chart1->setToolTip(tips.memberships);
    // As in a group of options everywhere on the desktop, Tab enters a group at its chosen option.
    for (QRadioButton *option :
        { ui.RadioButton1, ui.RadioButton2, ui.RadioButton3, ui.RadioButton4, ui.RadioButton5 }) {
        option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        connect(option, &QRadioButton::toggled, option,
            [option](bool checked) { option->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus); });
    }

    // Laid out for the font in use, then fixed; the outputs are measured in their own fonts,
    // which the house style gives when the window is polished.
    ensurePolished();
    sizeOutputs();
    fixSizeFromLayout(this);
    centreOnScreen(this);
    markImplausibleValues();
    // The pressures, the pulse, the mass and the height are read as whole numbers.
    using patients::Quantity;
    constexpr auto whole = patients::PatientField::Numbers::Whole;
    patients::prefillFromPatient(this,
        { patients::patientName(ui.Edit1), patients::patientValue(ui.Edit3, Quantity::Systolic, whole),
            patients::patientValue(ui.Edit4, Quantity::Diastolic, whole),
            patients::patientSex(ui.RadioButton1, ui.RadioButton2),
            patients::patientValue(ui.Edit2, Quantity::HeartRate, whole), patients::patientHeight(ui.Edit6, whole),
            patients::patientValue(ui.Edit5, Quantity::Mass, whole), patients::patientAge(ui.Edit10) });
    // The class memberships are what an assessment comes to: its key figures.
    desktop::enableResultsCopy(
        this, [this] { return resultFields(); }, [this] { return membershipLines(); },
        desktop::ExtraLinesAre::KeyFigures);
    m_staleFigures = new desktop::StaleFigures(this);
    connect(m_staleFigures, &desktop::StaleFigures::marked, this, &TMainForm::showWhetherStale);

    connect(ui.BitBtn1, &QPushButton::clicked, this, &TMainForm::BitBtn1Click);
    connect(ui.BitBtn4, &QPushButton::clicked, this, &TMainForm::BitBtn4Click);
    connect(ui.BitBtn2, &QPushButton::clicked, this, &TMainForm::BitBtn2Click);
    connect(ui.BitBtn3, &QPushButton::clicked, this, &TMainForm::BitBtn3Click);
    connect(ui.BitBtn5, &QPushButton::clicked, this, &TMainForm::BitBtn5Click);
    connect(ui.patientButton, &QPushButton::clicked, this, [this] { patients::PatientWindow::open(this); });
    connect(ui.journalButton, &QPushButton::clicked, this, [this] { patients::JournalWindow::open(this); });
    // The form has no menu: its key alone opens the course.
    patients::TrendsWindow::addOpenAction(this);
    patients::setWindowReopener(patients::oneWindowReopener(this, [this] { computeAgain(); }));
}

void TMainForm::FormCreate()
{
    ui.Label14->clear();
}

// The results keep their places whatever they show: every field is as wide as the widest
// result of all, the Kerdo index of -500 that a diastolic pressure of 240 and a pulse of 40
// give (pressures and masses stay within three digits), and the rating holds its longest text.
void TMainForm::sizeOutputs()
{
    const QString widestResult = QStringLiteral("-500");
    for (QLineEdit *output : { ui.Edit7, ui.Edit8, ui.Edit9, ui.Edit11 })
        desktop::holdSizeFor(output, { widestResult });
    // The three ratings: an index far below, between and far above the bounds of a pressure
    // of 80 and a pulse of 70.
    constexpr int diastolic = 80;
    constexpr int pulse = 70;
    QStringList ratings;
    for (const double kerdo : { -100.0, 0.0, 100.0 })
        ratings.append(assessment::kerdoRating(kerdo, diastolic, pulse));
    desktop::holdSizeFor(ui.Label14, ratings);
}

assessment::Inputs TMainForm::inputs() const
{
    using assessment::Build;
    assessment::Inputs inputs;
    inputs.systolic = ui.Edit3->text();
    inputs.diastolic = ui.Edit4->text();
    inputs.pulse = ui.Edit2->text();
    inputs.mass = ui.Edit5->text();
    inputs.height = ui.Edit6->text();
    inputs.age = ui.Edit10->text();
    inputs.sex = ui.RadioButton2->isChecked() ? assessment::Sex::Female : assessment::Sex::Male;
    inputs.build = ui.RadioButton3->isChecked() ? Build::Asthenic
        : ui.RadioButton5->isChecked()          ? Build::Hypersthenic
                                                : Build::Normosthenic;
    return inputs;
}

void TMainForm::BitBtn1Click()
{
    const std::optional<assessment::Results> results = assessment::assess(inputs(), QLocale());
    if (results)
        showResults(*results);
    else
        showInputError();
}

void TMainForm::showResults(const assessment::Results &results)
{
    ui.Edit7->setText(results.expectedSystolic);
    ui.Edit8->setText(results.expectedDiastolic);
    ui.Edit9->setText(results.optimalMass);
    m_classMembership = results.memberships;
    ui.Chart1->showMemberships(m_classMembership);
    m_barsShown = true;
    ui.Edit11->setText(results.kerdoIndex);
    ui.Label14->setText(results.kerdoRating);
    // The comments belong to a patient: a recomputation for the same name (a pulse
    // corrected) keeps the recommendations written, a new name starts them afresh. What was
    // written before the first success (complaints noted while the inputs were typed)
    // belongs to the patient of that success, whatever the name.
    const QString name = ui.Edit1->text();
    if (m_computedName && name != *m_computedName)
        ui.Memo1->clear();
    m_computedName = name;
    m_staleFigures->computed({ ui.Edit3, ui.Edit4, ui.Edit2, ui.Edit5, ui.Edit6, ui.Edit10, ui.RadioButton1,
                                 ui.RadioButton2, ui.RadioButton3, ui.RadioButton4, ui.RadioButton5 },
        resultFields());
    showWhetherStale();
    patients::recordComputation(this);
}

// The chart beside stale figures is stale too; a report would print the figures beside the
// inputs as changed since, and waits for the recomputation.
void TMainForm::showWhetherStale()
{
    const QList<QWidget *> results = resultFields();
    const bool stale = std::any_of(results.cbegin(), results.cend(), desktop::StaleFigures::isStale);
    ui.Chart1->setStale(stale);
    ui.BitBtn4->setEnabled(m_barsShown && !stale);
    ui.BitBtn4->setToolTip(m_barsShown && stale ? QString::fromUtf8(reportWaitsToolTip) : QString());
}

// The memberships and the comments keep what the last success left; the report, which
// would print those memberships beside the new inputs, waits for the next success.
void TMainForm::showInputError()
{
    for (QLineEdit *output : { ui.Edit7, ui.Edit8, ui.Edit9, ui.Edit11 })
        output->clear();
    ui.Label14->clear();
    ui.Chart1->removeBars();
    m_barsShown = false;
    showWhetherStale();
    desktop::ShowMessage(this, assessment::inputError);
}

void TMainForm::markImplausibleValues()
{
    const desktop::NumberReader whole = [](const QString &text) -> std::optional<double> {
        if (const std::optional<int> value = readWholeNumber(text))
            return *value;
        return std::nullopt;
    };
    const desktop::NumberReader decimal = [](const QString &text) { return readDecimalNumber(text, QLocale()); };
    const struct {
        QLineEdit *field;
        const desktop::PlausibleRange &range;
        const desktop::NumberReader &read;
    } hinted[] = {
        { ui.Edit3, plausible_ranges::systolicPressure, whole },
        { ui.Edit4, plausible_ranges::diastolicPressure, whole },
        { ui.Edit2, plausible_ranges::heartRate, whole },
        { ui.Edit5, plausible_ranges::bodyMass, whole },
        { ui.Edit6, plausible_ranges::height, whole },
        { ui.Edit10, plausible_ranges::age, decimal },
    };
    for (const auto &[field, range, read] : hinted)
        desktop::markImplausibleValues(field, range, read);
}

QList<QWidget *> TMainForm::resultFields() const
{
    return { ui.Edit7, ui.Edit8, ui.Edit9, ui.Edit11, ui.Label14 };
}

QStringList TMainForm::membershipLines() const
{
    if (!m_barsShown)
        return {};
    static const char *const classes[] = { "I", "II", "III", "IV" };
    QStringList lines;
    for (std::size_t i = 0; i < m_classMembership.size(); ++i) {
        lines << QStringLiteral("Принадлежность к классу %1: %2")
                     .arg(QLatin1String(classes[i]), QLocale().toString(m_classMembership[i], 'f', 2));
    }
    return lines;
}

void TMainForm::BitBtn4Click()
{
    ReportContent content;
    // Each text as its field shows it: a pasted line break is a blank there.
    content.name = ui.Edit1->displayText();
    content.age = ui.Edit10->displayText();
    content.systolic = ui.Edit3->displayText();
    content.diastolic = ui.Edit4->displayText();
    content.expectedSystolic = ui.Edit7->displayText();
    content.expectedDiastolic = ui.Edit8->displayText();
    content.mass = ui.Edit5->displayText();
    content.optimalMass = ui.Edit9->displayText();
    content.kerdoRating = ui.Label14->text();
    content.pulse = ui.Edit2->displayText();
    content.height = ui.Edit6->displayText();
    content.memberships = m_classMembership;
    content.comments = ui.Memo1->toPlainText();
    content.date = QLocale().toString(desktop::clockNow().date(), QLocale::ShortFormat);
    const QList<QWidget *> results = resultFields();
    if (std::any_of(results.cbegin(), results.cend(), desktop::StaleFigures::isStale))
        content.staleNote = QString::fromUtf8(desktop::staleCopyLine);
    if (!m_repForm)
        m_repForm = new TRepForm(this);
    m_repForm->fill(content);
    m_repForm->preview(this);
}

void TMainForm::BitBtn2Click()
{
    if (!m_helpForm)
        m_helpForm = new THelpForm(this);
    m_helpForm->exec();
}

void TMainForm::BitBtn3Click()
{
    if (!m_aboutForm)
        m_aboutForm = new TAboutForm(this);
    m_aboutForm->exec();
}

void TMainForm::BitBtn5Click()
{
    ui.RxGIFAnimator1->stop();
    ui.RxGIFAnimator1->setEnabled(false);
    close();
}
