#include "patients/windows/journal_record.h"

#include "desktop/message_box.h"
#include "desktop/results_copy.h"
#include "patients/patient_session.h"

#include <QCoreApplication>
#include <QWidget>

namespace patients
{

bool recordComputation(QWidget *window)
{
    PatientSession *session = PatientSession::instance();
    if (!session || session->currentId() == 0)
        return true;
    const QDateTime moment = desktop::copyMoment();
    JournalEntry entry;
    entry.time = moment.toUTC();
    entry.program = QCoreApplication::applicationName();
    const QVariant ownTitle = window->property(ownTitleProperty);
    entry.window = ownTitle.isValid() ? ownTitle.toString() : window->windowTitle();
    entry.text = desktop::resultsCopyText(window, moment, &entry.captions);
    if (session->appendToJournal(entry))
        return true;
    desktop::ShowMessage(window,
        desktop::Message { QStringLiteral("Результаты расчета показаны, но не записаны в журнал пациента.\n%1")
                               .arg(session->store().problem()),
            QStringLiteral("Журнал расчетов"), desktop::Message::Icon::Warning });
    return false;
}

} // namespace patients
