/*
 * Reopens a journal entry in the window that computed it. The program hands over its
 * WindowReopener once. Until then, an entry asked for at start waits in a function-local static,
 * and setWindowReopener sends it on. Opening is queued with a zero-delay timer, so it runs from
 * the event loop with the active window as its parent. openInWindow refuses entries without
 * inputs, starts the other program for foreign entries, asks before replacing typed text, restores
 * the inputs and computes. It then compares the fresh key figures with the recorded ones by
 * caption to choose the Reopening it returns.
 */
#include "patients/windows/journal_reopen.h"

#include "desktop/message_box.h"
#include "desktop/results_copy.h"
#include "desktop/stale_figures.h"
#include "patients/patient_session.h"
#include "patients/windows/journal_record.h"
#include "patients/windows/patient_prefill.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace patients
{

namespace
{

WindowReopener &reopener()
{
    // Function-local statics are built on first use, so the reopener and the waiting entry exist
    // whatever order static initialisation takes.
    static WindowReopener given;
    return given;
}

// The entry the command line asked to open, until the program can open it.
std::optional<JournalEntry> &waiting()
{
    static std::optional<JournalEntry> entry;
    return entry;
}

void openSoon(const JournalEntry &entry)
{
    // The entry is captured by value and the call deferred to the event loop, so the caller
    // returns before any window opens or message shows.
    QTimer::singleShot(0, QCoreApplication::instance(), [entry] { openInWindow(entry, QApplication::activeWindow()); });
}

const QString journalTitle = QStringLiteral("Журнал расчетов");

void tell(QWidget *parent, const QString &text, desktop::Message::Icon icon = desktop::Message::Icon::Information)
{
    desktop::ShowMessage(parent, desktop::Message { text, journalTitle, icon });
}

// The program's open window the journal names TITLE, if any.
QWidget *openWindowTitled(const QString &title)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // The journal window is skipped by its object name, and hidden windows are never taken as
        // open, so only a visible one can trigger the typed-input question.
        if (window->isVisible() && window->objectName() != QLatin1String("journal") && ownTitleOf(window) == title)
            return window;
    }
    return nullptr;
}

// Whether a text box of WINDOW holds a text other than INPUTS give it.
bool textsDiffer(const QWidget *window, const QList<JournalInput> &inputs)
{
    for (const auto &[control, text] : desktop::inputTexts(window)) {
        const QWidget *widget = window->findChild<QWidget *>(control);
        // Only line and plain text edits count: a pick in a list or box is not typed text and
        // never prompts the question.
        if (!qobject_cast<const QLineEdit *>(widget) && !qobject_cast<const QPlainTextEdit *>(widget))
            continue;
        const auto given = std::find_if(
            inputs.cbegin(), inputs.cend(), [&control](const JournalInput &input) { return input.control == control; });
        // An empty box never differs; a filled one differs when the inputs lack its control or
        // give another text, e.g. inputs {a: 5} with box a holding 6 gives true.
        if (!text.isEmpty() && (given == inputs.cend() || given->text != text))
            return true;
    }
    return false;
}

QString figureText(const JournalFigure &figure)
{
    // Value and unit joined by a space, e.g. 5 and ml give "5 ml"; with no unit the value alone.
    return figure.unit.isEmpty() ? figure.value : figure.value + u' ' + figure.unit;
}

QString captionOf(const JournalFigure &figure)
{
    // A figure without a caption still gets a generic name in the messages below.
    return figure.caption.isEmpty() ? QStringLiteral("Результат") : figure.caption;
}

// The key figures WINDOW shows as computed from its inputs now: a stale one (a figure the
// computation left from other inputs) is none of them.
QList<JournalFigure> currentKeyFigures(const QWidget *window)
{
    QList<QWidget *> fresh;
    // anyStale matters because keyFiguresOf reads an empty list as every key figure, stale ones
    // included; when all are stale the function must return none itself.
    bool anyStale = false;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // Only widgets flagged with the key figure property are looked at; other children are
        // ignored.
        if (!widget->property(desktop::keyFigureProperty).toBool())
            continue;
        if (desktop::StaleFigures::isStale(widget))
            anyStale = true;
        else
            fresh << widget;
    }
    // Given none, every key figure counts.
    if (anyStale && fresh.isEmpty())
        return {};
    return keyFiguresOf(window, fresh);
}

} // namespace

void setWindowReopener(WindowReopener given)
{
    reopener() = std::move(given);
    // exchange takes the waiting entry out, leaving nullopt, before it is queued, so it opens
    // once; a reopener without open leaves it waiting.
    if (waiting() && reopener().open)
        openSoon(*std::exchange(waiting(), std::nullopt));
}

void openWhenReady(const JournalEntry &entry)
{
    // Without an open function yet, the latest entry waits, replacing any entry that waited
    // before.
    if (reopener().open)
        openSoon(entry);
    else
        waiting() = entry;
}

WindowReopener oneWindowReopener(QWidget *window, std::function<void()> compute)
{
    // QPointer becomes null when the window is destroyed, so the closures below return null or
    // skip computing after that.
    const QPointer<QWidget> kept(window);
    // The braces fill open, holdsTypedInputs and compute in order; holdsTypedInputs is left empty,
    // so openInWindow compares text boxes instead.
    return {
        [kept](const QString &title) -> QWidget * {
            // Only this one window, and only by its own title; any other title is not opened from
            // the journal.
            if (!kept || ownTitleOf(kept) != title)
                return nullptr;
            kept->show();
            kept->raise();
            kept->activateWindow();
            return kept;
        },
        {},
        [kept, compute](QWidget *) {
            // The window argument is ignored: compute always runs for the kept window, and not at
            // all once it is gone.
            if (kept)
                compute();
        },
    };
}

Reopening openInWindow(const JournalEntry &entry, QWidget *journal, const ProgramLauncher &launcher)
{
    // An entry whose inputs are absent has nothing to give back: refused with a message on the
    // journal.
    if (!entry.inputs) {
        tell(journal,
            QStringLiteral("Запись сделана, когда журнал ещё не хранил введённые данные, и не может быть открыта в "
                           "окне."));
        return Reopening::Refused;
    }
    // An entry of another program starts that program for the current patient with --journal-entry
    // and the entry's id; an empty problem means the start succeeded.
    if (entry.program != QCoreApplication::applicationName()) {
        const QString problem = startWithPatient(entry.program, PatientSession::instance(), launcher,
            { QStringLiteral("--journal-entry"), QString::number(entry.id) });
        if (problem.isEmpty())
            return Reopening::InOtherProgram;
        tell(journal,
            QStringLiteral("Запись сделана программой %1 и открывается в её окне.\n%2").arg(entry.program, problem),
            desktop::Message::Icon::Warning);
        return Reopening::Refused;
    }
    const WindowReopener &program = reopener();
    // No reopener handed yet: this program cannot open any window from the journal.
    if (!program.open) {
        tell(journal, QStringLiteral("Окно «%1» не открывается из журнала.").arg(entry.window));
        return Reopening::Refused;
    }
    // The question is asked only for a window already open. The reopener's own check wins;
    // otherwise the text boxes are compared with the inputs of the window's last recorded
    // computation, or with the entry's inputs when it has none.
    if (QWidget *open = openWindowTitled(entry.window)) {
        const bool typed = program.holdsTypedInputs
            ? program.holdsTypedInputs(open)
            : textsDiffer(open, inputsAtLastComputation(open).value_or(*entry.inputs));
        // No is the default button; any answer but Yes leaves the window untouched and returns
        // GivenUp.
        if (typed
            && QMessageBox::question(journal, journalTitle,
                   QStringLiteral("В открытом окне «%1» введены данные, которые ещё не рассчитаны. Заменить их "
                                  "данными записи?")
                       .arg(entry.window),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                != QMessageBox::Yes)
            return Reopening::GivenUp;
    }
    QWidget *window = program.open(entry.window);
    // The reopener may still give null for a title it does not open.
    if (!window) {
        tell(journal, QStringLiteral("Окно «%1» не открывается из журнала.").arg(entry.window));
        return Reopening::Refused;
    }
    QList<std::pair<QString, QString>> texts;
    for (const JournalInput &input : *entry.inputs)
        texts.append({ input.control, input.text });
    // The inputs go back as control-name and text pairs before any computing, so compute reads the
    // entry's values.
    desktop::restoreInputTexts(window, texts);
    // The entry's values stay what the window computes with, whatever the patient has now.
    keepFieldsAsShown(window);
    // Without a compute function, the figures are whatever restoring the inputs made the window
    // compute.
    if (program.compute)
        program.compute(window);

    // The entry's key figures against those the window computed now, by caption.
    const QList<JournalFigure> now = currentKeyFigures(window);
    QStringList changed;
    bool anyComputed = false;
    // Matching is by caption, e.g. a recorded 5 ml against 6 ml now gives a line naming both
    // values; a caption not found now gives a not-computed line.
    for (const JournalFigure &was : entry.keyFigures) {
        const auto same = std::find_if(
            now.cbegin(), now.cend(), [&was](const JournalFigure &figure) { return figure.caption == was.caption; });
        if (same == now.cend()) {
            changed << QStringLiteral("%1: в записи %2, сейчас не рассчитан").arg(captionOf(was), figureText(was));
            continue;
        }
        // Set once any recorded caption comes out again, whether or not its value matches.
        anyComputed = true;
        if (same->value != was.value || same->unit != was.unit)
            changed
                << QStringLiteral("%1: в записи %2, сейчас %3").arg(captionOf(was), figureText(was), figureText(*same));
    }
    const QString at = QLocale().toString(entry.time.toLocalTime(), QLocale::ShortFormat);
    // Recorded figures but none came out again: nothing was compared, and the doctor is asked to
    // compute. An entry with no key figures skips this and returns Same, since changed stays
    // empty.
    if (!entry.keyFigures.isEmpty() && !anyComputed) {
        tell(window,
            QStringLiteral("Данные записи от %1 введены в окно, но её показатели не пересчитаны: выполните расчет в "
                           "окне.")
                .arg(at));
        return Reopening::NotComputed;
    }
    if (changed.isEmpty())
        return Reopening::Same;
    // The warning goes on the reopened window, not on the journal, beside the figures it concerns.
    tell(window,
        QStringLiteral("Расчет по данным записи от %1 дал другие показатели, чем записаны в журнале (изменилась "
                       "программа или данные пациента):\n%2")
            .arg(at, changed.join(u'\n')),
        desktop::Message::Icon::Warning);
    return Reopening::Differs;
}

} // namespace patients
