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

} // namespace

QList<JournalFigure> keyFiguresOf(const QWidget *window, const QList<QWidget *> &written)
{
    const QStringList lines = desktop::keyFigureLines(window, written);
    QList<JournalFigure> figures;
    if (lines.isEmpty())
        return figures;
    // Read as the lines of a copy after its title line.
    for (const CopyLine &line : copyLines(QStringLiteral("\n") + lines.join(u'\n')))
        figures << JournalFigure { line.caption, line.value, line.unit };
    return figures;
}

QString ownTitleOf(const QWidget *window)
{
    const QVariant ownTitle = window->property(ownTitleProperty);
    return ownTitle.isValid() ? ownTitle.toString() : window->windowTitle();
}

QString openingOf(QWidget *window)
{
    QVariant opening = window->property(openingProperty);
    if (!opening.isValid()) {
        opening = QUuid::createUuid().toString(QUuid::WithoutBraces);
        window->setProperty(openingProperty, opening);
    }
    return opening.toString();
}

bool recordComputation(QWidget *window, const QList<QWidget *> &written)
{
    PatientSession *session = PatientSession::instance();
    if (!session || session->currentId() == 0)
        return true;
    const QDateTime moment = desktop::clockNow();
    JournalEntry entry;
    entry.time = moment.toUTC();
    entry.program = QCoreApplication::applicationName();
    entry.window = ownTitleOf(window);
    entry.text = desktop::resultsCopyText(window, moment, &entry.captions);
    entry.opening = openingOf(window);
    entry.keyFigures = keyFiguresOf(window, written);
    QList<JournalInput> inputs;
    for (const auto &[control, text] : desktop::inputTexts(window))
        inputs << JournalInput { control, text };
    entry.inputs = inputs;
    if (session->appendToJournal(entry))
        return true;
    desktop::ShowMessage(window,
        desktop::Message { QStringLiteral("Результаты расчета показаны, но не записаны в журнал пациента.\n%1")
                               .arg(session->store().problem()),
            QStringLiteral("Журнал расчетов"), desktop::Message::Icon::Warning });
    return false;
}

} // namespace patients
