/*
 * Finds another program of the set and starts it with the current patient handed over as
 * command-line arguments. ProgramLauncher::system fills the launcher's four hooks with the real
 * file system, PATH search and detached start. findProgram uses only the folder and the first two
 * hooks, and patientArguments reads only the session. startWithPatient chains them, turning each
 * failure into a message for the user instead of an error code.
 */
#include "patients/windows/program_launch.h"

#include "patients/patient_session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

namespace patients
{

ProgramLauncher ProgramLauncher::system()
{
    return {
        QCoreApplication::applicationDirPath(),
        [](const QString &path) {
            const QFileInfo file(path);
            // isFile excludes a folder of that name, even though a folder can carry the executable
            // bit.
            return file.isFile() && file.isExecutable();
        },
        [](const QString &name) { return QStandardPaths::findExecutable(name); },
        [](const QString &program, const QStringList &arguments) {
            // Offscreen (a scenario being played) the program would inherit the platform and
            // run unseen with no one to end it.
            if (QGuiApplication::platformName() == QLatin1String("offscreen"))
                return false;
            return QProcess::startDetached(program, arguments);
        },
    };
}

QString findProgram(const QString &name, const ProgramLauncher &launcher)
{
    const QDir own(launcher.ownFolder);
    // Two candidates, tried in this order: beside the running executable, then NAME/NAME one level
    // up. For example, own folder /build/tavrel and name fluids give /build/tavrel/fluids, then
    // /build/fluids/fluids once cleanPath has collapsed the "..".
    for (const QString &candidate :
        { own.filePath(name), QDir::cleanPath(own.filePath(QStringLiteral("../%1/%1").arg(name))) }) {
        if (launcher.isProgram(candidate))
            return candidate;
    }
    // An empty result from onPath is what startWithPatient reports as the program missing.
    return launcher.onPath(name);
}

QStringList patientArguments(PatientSession *session)
{
    QStringList arguments;
    // With no session, no patient arguments are given and the program starts on its own defaults.
    if (!session)
        return arguments;
    const QString file = session->otherThanDefaultFile();
    if (!file.isEmpty())
        arguments << QStringLiteral("--patients") << file;
    if (!session->currentNumber().isEmpty())
        arguments << QStringLiteral("--patient") << session->currentNumber();
    return arguments;
}

QString startWithPatient(
    const QString &name, PatientSession *session, const ProgramLauncher &launcher, const QStringList &arguments)
{
    const QString program = findProgram(name, launcher);
    if (program.isEmpty())
        return QStringLiteral("Программа %1 не найдена ни рядом с этой программой, ни в папках поиска программ "
                              "(PATH).")
            .arg(name);
    // Patient arguments come first and the caller's follow, e.g. "--patients FILE --patient ИБ-1
    // --journal-entry ID".
    if (!launcher.start(program, patientArguments(session) + arguments))
        return QStringLiteral("Программу %1 не удалось запустить.").arg(QDir::toNativeSeparators(program));
    return QString();
}

} // namespace patients
