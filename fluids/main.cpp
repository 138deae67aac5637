#include "fluids/hypovolemia.h"

#include "desktop/patient_window.h"
#include "desktop/program_start.h"
#include "playback/charts.h"
#include "playback/playback.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const playback::Options playbackOptions = playback::prepare(argc, argv);
    QApplication app(argc, argv);
    const int startStatus = desktop::startProgram(app, QStringLiteral("fluids"),
        { QStringLiteral("Гиповолемия: оценка кровопотери и восполнение ОЦК."), {}, playbackOptions.hasScenario() });
    if (startStatus >= 0)
        return startStatus;

    TfrmHypovolemia frmHypovolemia;
    desktop::followCurrentPatient(&frmHypovolemia);
    frmHypovolemia.show();

    playback::enableCharts();
    return playback::exec(app, playbackOptions);
}
