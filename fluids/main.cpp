/*
 * Starts the workbench. It prepares playback options from the command line and runs the shared
 * program start, then shows the hypovolemia window following the current patient and hands the
 * event loop to playback.
 */
#include "fluids/hypovolemia.h"

#include "desktop/program_start.h"
#include "patients/windows/patient_options.h"
#include "patients/windows/patient_window.h"
#include "playback/charts.h"
#include "playback/playback.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const playback::Options playbackOptions = playback::prepare(argc, argv);
    QApplication app(argc, argv);
    const int startStatus = desktop::startProgram(app, QStringLiteral("fluids"),
        patients::withPatientOptions({ QStringLiteral("Гиповолемия: оценка кровопотери и восполнение ОЦК."), {},
            playbackOptions.hasScenario() }));
    // A status of zero or above ends the program here with that status; only a negative one goes
    // on to open the window.
    if (startStatus >= 0)
        return startStatus;

    TfrmHypovolemia frmHypovolemia;
    patients::followCurrentPatient(&frmHypovolemia);
    frmHypovolemia.show();

    playback::enableCharts();
    return playback::exec(app, playbackOptions);
}
