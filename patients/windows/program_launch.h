#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace patients
{

class PatientSession;

// Where another program of the set is looked for, and how it is started. The default is the
// system itself; tests give their own so that no real program starts.
struct ProgramLauncher {
    QString ownFolder; // the folder of the running program's executable
    std::function<bool(const QString &path)> isProgram; // an executable file at PATH
    std::function<QString(const QString &name)> onPath; // the program NAME on PATH; empty: none
    // Starts the program with these arguments, apart from this one (no shell); false when it
    // could not start. The system's starts nothing on the offscreen platform.
    std::function<bool(const QString &program, const QStringList &arguments)> start;

    static ProgramLauncher system();
};

// The executable of the program NAME: beside the running one (installed together), in a
// sibling folder NAME/ of the running one's folder (the build tree), then on PATH; empty when
// it is nowhere.
QString findProgram(const QString &name, const ProgramLauncher &launcher);

// The arguments that hand the current patient to another program: "--patients FILE" when the
// store is not the user's own, "--patient NUMBER" when a patient is current.
QStringList patientArguments(PatientSession *session);

// Starts NAME with the current patient and the further ARGUMENTS; empty when it started, else
// the message to show (the program missing, or unable to start).
QString startWithPatient(
    const QString &name, PatientSession *session, const ProgramLauncher &launcher, const QStringList &arguments = {});

} // namespace patients
