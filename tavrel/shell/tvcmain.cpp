/*
 * Builds the main window and wires it to the rest of the program: menu actions open calculator
 * windows or start other programs with the current patient, and five yellow labels trigger the
 * same actions as their hot keys. An application-wide event filter gives every hot-key action to
 * each plain window as it is shown, and turns left clicks on the labels into triggers. A
 * one-second timer refreshes the clock labels, whose size is held in advance. Ending the program
 * asks for confirmation only while a visible calculator holds typed inputs.
 */
#include "shell/tvcmain.h"

#include "shell/steady_layout.h"

#include "desktop/message_box.h"
#include "dosing/doza.h"
#include "dosing/form2.h"
#include "fluid_therapy/hbalans.h"
#include "fluid_therapy/hemorrfrm.h"
#include "fluid_therapy/infus0frm.h"
#include "fluid_therapy/infus1frm.h"
#include "fluid_therapy/infusfrm.h"
#include "nutrition/trof1.h"
#include "patients/patient_session.h"
#include "patients/windows/journal_window.h"
#include "patients/windows/patient_window.h"
#include "patients/windows/program_launch.h"
#include "patients/windows/trends_window.h"
#include "scores/apach.h"
#include "scores/gsc.h"
#include "scores/sofa.h"
#include "shell/authfrm.h"
#include "shell/calculator_window.h"
#include "shell/clock_text.h"
#include "shell/journal_windows.h"
#include "shell/single_window.h"

#include <QApplication>
#include <QDateTime>
#include <QLinearGradient>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

TvcMain::TvcMain(QWidget *parent)
    : QMainWindow(parent)
{
    ui.setupUi(this);
    // Runs before the size is fixed, because it sets the clock labels' bold fonts and point sizes,
    // which sizeHint must account for.
    paintWithPalettes();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The clock keeps its place whatever the time; the frame is fixed at the size the layout asks for with the
    // user's font.
    const ClockTexts widest = clockTexts(QDateTime(QDate(2028, 12, 28), QTime(20, 58, 58)), QLocale());
    desktop::holdSizeFor(ui.Label1, { widest.time });
    desktop::holdSizeFor(ui.Label2, { widest.date });
    // Polishing applies style and fonts now, so the sizeHint read next matches what the window
    // will show.
    ensurePolished();
    setFixedSize(sizeHint());

    connectMenu();
    connectHotKeyLabels();

    // The clock stays empty until the first tick, one second after start.
    m_clockTimer.setInterval(1000);
    connect(&m_clockTimer, &QTimer::timeout, this, &TvcMain::showClock);
    m_clockTimer.start();
}

void TvcMain::paintWithPalettes()
{
    // Palettes, as every window of the programs takes its colours: never a style sheet.
    const auto fill = [](QWidget *widget, const QBrush &brush) {
        QPalette palette = widget->palette();
        palette.setBrush(QPalette::Window, brush);
        widget->setPalette(palette);
        // A label paints its Window brush only when it fills its background automatically; without
        // this, neither the gradient nor the yellow would show.
        widget->setAutoFillBackground(true);
    };
    QLinearGradient banner(0, 0, 0, 1);
    // In object mode the 0..1 coordinates span the label's own rectangle, so the gradient runs
    // from its top edge to its bottom edge whatever its size.
    banner.setCoordinateMode(QGradient::ObjectMode);
    banner.setColorAt(0, QColor(0, 64, 128));
    banner.setColorAt(1, QColor(0, 128, 160));
    fill(ui.Image1, banner);
    for (QLabel *hotKey : { ui.Label3, ui.Label4, ui.Label5, ui.Label6, ui.Label7 }) {
        fill(hotKey, QColor(255, 255, 0));
        // Black on the yellow whatever the desktop's text colour.
        QPalette palette = hotKey->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        hotKey->setPalette(palette);
    }
    const struct {
        QLabel *label;
        qreal pointSize;
    } clock[] = { { ui.Label1, 18 }, { ui.Label2, 13.5 } };
    for (const auto &[label, pointSize] : clock) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(255, 255, 128));
        label->setPalette(palette);
        QFont font = label->font();
        font.setBold(true);
        font.setPointSizeF(pointSize);
        label->setFont(font);
    }
}

void TvcMain::connectMenu()
{
    connect(ui.mnuInfuzfree, &QAction::triggered, this, &openSingleWindow<Infus0Frm>);
    connect(ui.mnuInfuzwith, &QAction::triggered, this, &openSingleWindow<InfusFrm>);
    connect(ui.mnuHbal, &QAction::triggered, this, &openSingleWindow<Hbalans>);
    connect(ui.mnuOper, &QAction::triggered, this, &openSingleWindow<Infus1Frm>);
    connect(ui.mnuHemorr, &QAction::triggered, this, &openSingleWindow<HemorrFrm>);
    connect(ui.mnuNutr, &QAction::triggered, this, &openSingleWindow<Trof1>);
    connect(ui.mnuKalDoz, &QAction::triggered, this, &openSingleWindow<Doza>);
    connect(ui.mnuDof, &QAction::triggered, this, &openSingleWindow<Form2>);
    connect(ui.mnuApach, &QAction::triggered, this, &openSingleWindow<Apach>);
    connect(ui.mnuSofa, &QAction::triggered, this, &openSingleWindow<Sofa>);
    connect(ui.mnuGsc, &QAction::triggered, this, &openSingleWindow<Gsc>);
    // The patient and journal windows open through their own open functions, with this window as
    // parent; fluids and cardio_assess are separate programs, started by name.
    connect(ui.mnuPatient, &QAction::triggered, this, [this] { patients::PatientWindow::open(this); });
    connect(ui.mnuFluids, &QAction::triggered, this, [this] { startProgram(QStringLiteral("fluids")); });
    connect(ui.mnuCardioAssess, &QAction::triggered, this, [this] { startProgram(QStringLiteral("cardio_assess")); });
    connect(ui.mnuJournal, &QAction::triggered, this, [this] { patients::JournalWindow::open(this); });
    patients::TrendsWindow::addOpenAction(this, ui.mnuPatients, ui.mnuJournal);
    patients::setWindowReopener(journalReopener());
    connect(ui.mnuExit, &QAction::triggered, this, &TvcMain::endProgram);
    connect(ui.mnuAbout, &QAction::triggered, this, &openSingleWindow<AuthFrm>);
    // The calculators open on top of the main window, so its hot keys serve the whole program.
    // Every other window carries them too: they work from it after the main window has closed.
    for (QAction *item : findChildren<QAction *>()) {
        // ApplicationShortcut lets the key fire from whichever window of the program has focus,
        // not only from this one.
        item->setShortcutContext(Qt::ApplicationShortcut);
        if (!item->shortcut().isEmpty())
            m_hotKeys.append(item);
    }
    // Filtering every object of the application is what lets eventFilter see each window's Show
    // event.
    qApp->installEventFilter(this);
}

TvcMain::~TvcMain() = default;

void TvcMain::setLauncher(const patients::ProgramLauncher &launcher)
{
    // The launcher is copied, so the caller's object need not outlive this window.
    m_launcher = std::make_unique<patients::ProgramLauncher>(launcher);
}

// The other programs start with the current patient, so that the doctor goes on with the same one.
void TvcMain::startProgram(const QString &name)
{
    // With no launcher set, the system's launcher is made on first use and kept.
    if (!m_launcher)
        m_launcher = std::make_unique<patients::ProgramLauncher>(patients::ProgramLauncher::system());
    const QString problem = patients::startWithPatient(name, patients::PatientSession::instance(), *m_launcher);
    // An empty text means the program started; any other text is the reason, shown as a warning.
    if (!problem.isEmpty())
        desktop::ShowMessage(
            this, desktop::Message { problem, QStringLiteral("Запуск программы"), desktop::Message::Icon::Warning });
}

void TvcMain::connectHotKeyLabels()
{
    // The yellow boxes look like buttons: a click on one does what its hot key does.
    for (const auto &[label, item] : hotKeyLabels()) {
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
    }
}

QList<std::pair<QLabel *, QAction *>> TvcMain::hotKeyLabels() const
{
    // These are the five labels painted yellow in paintWithPalettes, each paired with the action
    // its click triggers.
    return { { ui.Label3, ui.mnuHbal }, { ui.Label4, ui.mnuNutr }, { ui.Label5, ui.mnuDof }, { ui.Label6, ui.mnuApach },
        { ui.Label7, ui.mnuExit } };
}

bool TvcMain::eventFilter(QObject *watched, QEvent *event)
{
    // The main window is skipped, and only windows of type Qt::Window take the actions, so dialogs
    // and message boxes do not; a window shown again gains no duplicates, as a widget keeps one of
    // each action.
    if (event->type() == QEvent::Show && watched != this) {
        if (auto *window = qobject_cast<QWidget *>(watched); window && window->windowType() == Qt::Window)
            window->addActions(m_hotKeys);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        for (const auto &[label, item] : hotKeyLabels()) {
            // Only a left release inside the label triggers; a press dragged off the label and
            // released outside does nothing. Returning true ends the release here.
            if (label == watched && mouse->button() == Qt::LeftButton
                && label->rect().contains(mouse->position().toPoint())) {
                item->trigger();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TvcMain::showClock()
{
    // The time and date texts come from clockTexts for the current moment, in the user's default
    // locale.
    const ClockTexts clock = clockTexts(QDateTime::currentDateTime(), QLocale());
    ui.Label1->setText(clock.time);
    ui.Label2->setText(clock.date);
}

void TvcMain::endProgram()
{
    // Typed inputs that no computation has read yet would go unseen: the doctor confirms.
    // With none, "До свидания" ends at once.
    if (calculatorsHoldTypedInputs() && !confirmEnd(this))
        return;
    // Every top-level window gets its close event before the event loop is told to end.
    QApplication::closeAllWindows();
    QApplication::quit();
}

bool calculatorsHoldTypedInputs()
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    // Hidden calculator windows do not count; with no calculator open the result is false.
    return std::any_of(windows.cbegin(), windows.cend(), [](QWidget *window) {
        auto *calculator = qobject_cast<CalculatorWindow *>(window);
        return calculator && calculator->isVisible() && calculator->holdsTypedInputs();
    });
}

bool confirmEnd(QWidget *parent)
{
    // Built with no standard buttons, so that the two added buttons carry Russian captions.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Выход"),
        QStringLiteral("Закрыть программу? Введенные данные будут потеряны."), QMessageBox::NoButton, parent);
    QPushButton *yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    // Enter and Esc both answer no, so a stray key keeps the program open.
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    // Closing the box from its title bar counts as the escape button, so only a click on "Да"
    // returns true.
    return box.clickedButton() == yes;
}
