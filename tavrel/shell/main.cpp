/*
 * Starts tavrel: playback options are read from the arguments before QApplication exists, and
 * startup may end the run. Otherwise the main window follows the current patient and the event
 * loop runs under playback.
 */
#include "shell/tvcmain.h"

#include "desktop/program_start.h"
#include "patients/windows/patient_options.h"
#include "patients/windows/patient_window.h"
#include "playback/playback.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const playback::Options playbackOptions = playback::prepare(argc, argv);
    QApplication app(argc, argv);
    const int startStatus = desktop::startProgram(app, QStringLiteral("tavrel"),
        patients::withPatientOptions(
            { QStringLiteral("Калькулятор интенсивной терапии."), {}, playbackOptions.hasScenario() }));
    // A negative status means startup lets the program go on.
    if (startStatus >= 0)
        return startStatus;

    TvcMain mainWindow;
    patients::followCurrentPatient(&mainWindow);
    mainWindow.show();

    const int status = playback::exec(app, playbackOptions);
    // Closed windows delete themselves later; let them go before the application does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
