/*
 * Adds three options to the command line, plus a callback that reads them once they are parsed.
 * The callback makes the program's PatientSession and, when asked, makes the given case number
 * current. It then checks the entry number against that patient's journal and passes the entry to
 * openWhenReady. Any failure returns its message as the reason to stop; an empty string lets the
 * program go on.
 */
#include "patients/windows/patient_options.h"

#include "patients/patient_session.h"
#include "patients/windows/journal_reopen.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace patients
{

desktop::CommandLine withPatientOptions(desktop::CommandLine commandLine)
{
    const QCommandLineOption patientsOption(QStringLiteral("patients"),
        QStringLiteral("Картотека пациентов в ФАЙЛЕ или на сервере отделения (адрес postgresql://…) вместо "
                       "своей (~/.local/share/icu-desktop/patients.sqlite; при сценарии — новой пустой)."),
        QStringLiteral("ФАЙЛ"));
    const QCommandLineOption patientOption(QStringLiteral("patient"),
        QStringLiteral("Начать с пациентом, у которого этот НОМЕР истории болезни."), QStringLiteral("НОМЕР"));
    const QCommandLineOption entryOption(QStringLiteral("journal-entry"),
        QStringLiteral("Открыть в окне запись журнала пациента (--patient) с этим НОМЕРОМ, с её исходными данными."),
        QStringLiteral("НОМЕР"));
    commandLine.options << patientsOption << patientOption << entryOption;
    // Read into a local so the lambda copies only this flag, not the command line it is stored in.
    const bool playsScenario = commandLine.playsScenario;
    commandLine.takeOptions = [=](const QCommandLineParser &parser) {
        // The session is made, and owned by the application, even when a reason to stop follows.
        auto *session = new PatientSession(parser.value(patientsOption), playsScenario, QCoreApplication::instance());
        // The number itself is not printed: nothing about a patient goes to a terminal or a log.
        if (parser.isSet(patientOption) && !session->choose(parser.value(patientOption))) {
            // The store's own problem, when it has one, is the reason given; an empty one means
            // only that the number is absent.
            const QString reason = session->store().problem();
            return reason.isEmpty() ? QStringLiteral("В картотеке пациентов «%1» нет пациента с таким номером "
                                                     "истории болезни.")
                                          .arg(session->store().file())
                                    : reason;
        }
        if (!parser.isSet(entryOption))
            return QString();
        // An entry without a patient is refused; a patient was already checked above.
        if (!parser.isSet(patientOption))
            return QStringLiteral(
                "Запись журнала (--journal-entry) открывается только вместе с пациентом (--patient).");
        // Text that is not a number, such as "12a", never reaches the store and is reported as an
        // entry the journal lacks.
        bool number = false;
        const qint64 id = parser.value(entryOption).toLongLong(&number);
        // The lookup is bound to the current patient, so another patient's entry number is not
        // found.
        const std::optional<JournalEntry> entry
            = number ? session->store().journalEntry(id, session->currentId()) : std::nullopt;
        if (!entry)
            return QStringLiteral("В журнале пациента нет записи с таким номером.");
        openWhenReady(*entry);
        return QString();
    };
    return commandLine;
}

} // namespace patients
