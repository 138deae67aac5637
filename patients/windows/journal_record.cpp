/*
 * Builds a journal entry from a window's current state and hands it to the current patient
 * session. recordComputation stamps the clock time and puts together the application name, the
 * window's own title, the results copy with its captions, the opening identifier, the key figures
 * and the inputs, then appends the entry. Two dynamic properties on the window carry state from
 * one call to the next. The first is the opening identifier, made on first use and reused after.
 * The second is the inputs as a flat list of name and text pairs, which inputsAtLastComputation
 * reads back.
 */
#include "patients/windows/journal_record.h"

#include "desktop/clock.h"
#include "desktop/message_box.h"
#include "desktop/results_copy.h"
#include "patients/journal_export.h"
#include "patients/patient_session.h"

#include <QCoreApplication>
#include <QUuid>
#include <QWidget>

namespace patients
{

namespace
{

// The property a window keeps the identifier of its opening in.
constexpr char openingProperty[] = "journalOpening";
// The property a window keeps its inputs at its last computation on the journal in: each
// control's name, then its text.
constexpr char inputsProperty[] = "journalInputs";

} // namespace

QList<JournalFigure> keyFiguresOf(const QWidget *window, const QList<QWidget *> &written)
{
    // keyFigureLines gives one line per figure; joined behind a leading newline they read as a
    // copy whose title line is empty.
    const QStringList lines = desktop::keyFigureLines(window, written);
    QList<JournalFigure> figures;
    // With no figure lines, an empty list comes back without calling copyLines at all.
    if (lines.isEmpty())
        return figures;
    // Read as the lines of a copy after its title line.
    for (const CopyLine &line : copyLines(QStringLiteral("\n") + lines.join(u'\n')))
        figures << JournalFigure { line.caption, line.value, line.unit };
    return figures;
}

std::optional<QList<JournalInput>> inputsAtLastComputation(const QWidget *window)
{
    const QVariant kept = window->property(inputsProperty);
    // No property means the window never recorded a computation, which callers tell apart from one
    // that recorded no inputs (an empty list).
    if (!kept.isValid())
        return std::nullopt;
    const QStringList texts = kept.toStringList();
    QList<JournalInput> inputs;
    // The list alternates control name and text; stopping at i + 1 < size drops a trailing name
    // without its text, so 5 strings give 2 inputs.
    for (qsizetype i = 0; i + 1 < texts.size(); i += 2)
        inputs << JournalInput { texts[i], texts[i + 1] };
    return inputs;
}

QString ownTitleOf(const QWidget *window)
{
    const QVariant ownTitle = window->property(ownTitleProperty);
    // Falls back to the window title when no own title has been stored on the window.
    return ownTitle.isValid() ? ownTitle.toString() : window->windowTitle();
}

QString openingOf(QWidget *window)
{
    QVariant opening = window->property(openingProperty);
    // The first call makes a UUID without braces and stores it; later calls on the same window
    // return that one, so all its entries share one opening.
    if (!opening.isValid()) {
        opening = QUuid::createUuid().toString(QUuid::WithoutBraces);
        window->setProperty(openingProperty, opening);
    }
    return opening.toString();
}

bool recordComputation(QWidget *window, const QList<QWidget *> &written)
{
    PatientSession *session = PatientSession::instance();
    // No session or no current patient (id 0): nothing is recorded, and the result is true since
    // nothing failed.
    if (!session || session->currentId() == 0)
        return true;
    const QDateTime moment = desktop::clockNow();
    JournalEntry entry;
    // The one moment goes to the results copy below and, in UTC, to the entry, so the copy's time
    // and the entry's time agree.
    entry.time = moment.toUTC();
    entry.program = QCoreApplication::applicationName();
    entry.window = ownTitleOf(window);
    entry.text = desktop::resultsCopyText(window, moment, &entry.captions);
    entry.opening = openingOf(window);
    entry.keyFigures = keyFiguresOf(window, written);
    QList<JournalInput> inputs;
    QStringList kept;
    for (const auto &[control, text] : desktop::inputTexts(window)) {
        inputs << JournalInput { control, text };
        kept << control << text;
    }
    entry.inputs = inputs;
    // Stored before the append, so even a failed write counts these inputs as computed when
    // reopening compares text boxes.
    window->setProperty(inputsProperty, kept);
    if (session->appendToJournal(entry))
        return true;
    // The store's problem text follows the warning; the figures already shown are left as they
    // are.
    desktop::ShowMessage(window,
        desktop::Message { QStringLiteral("Результаты расчета показаны, но не записаны в журнал пациента.\n%1")
                               .arg(session->store().problem()),
            QStringLiteral("Журнал расчетов"), desktop::Message::Icon::Warning });
    return false;
}

} // namespace patients
