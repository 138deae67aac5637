#include "shell/tvcmain.h"

#include "desktop/patient_window.h"
#include "desktop/program_start.h"
#include "playback/playback.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const playback::Options playbackOptions = playback::prepare(argc, argv);
    QApplication app(argc, argv);
    const int startStatus = desktop::startProgram(app, QStringLiteral("tavrel"),
        { QStringLiteral("Калькулятор интенсивной терапии."), {}, playbackOptions.hasScenario() });
    if (startStatus >= 0)
        return startStatus;

    TvcMain mainWindow;
    desktop::followCurrentPatient(&mainWindow);
    mainWindow.show();

    const int status = playback::exec(app, playbackOptions);
    // Closed windows delete themselves later; let them go before the application does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
