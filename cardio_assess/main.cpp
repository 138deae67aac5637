#include "house_style.h"
#include "mainunit.h"
#include "splashunit.h"
#include "start_options.h"

#include "desktop/program_start.h"
#include "patients/windows/patient_options.h"
#include "patients/windows/patient_window.h"
#include "playback/charts.h"
#include "playback/playback.h"
#include "playback/print_preview.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const playback::Options playbackOptions = playback::prepare(argc, argv);
    QApplication app(argc, argv);
    const desktop::CommandLine commandLine {
        QStringLiteral("Оценка адаптационных возможностей сердечно-сосудистой системы.\n"
                       "С параметром -ns или /ns (в любом регистре) программа запускается без заставки."),
        [](const QString &argument) {
            return splashSuppressed({ QString(), argument });
        },
        playbackOptions.hasScenario()
    };
    const int startStatus
        = desktop::startProgram(app, QStringLiteral("cardio_assess"), patients::withPatientOptions(commandLine));
    if (startStatus >= 0)
        return startStatus;
    playback::enableCharts();
    playback::enablePrintPreviews();

    applyHouseStyle(app);

    // Published before the splash shows, so that a scenario can read it while the splash is up.
    TSplashForm::Choice splash = TSplashForm::chooseAtStart(app.arguments(), QCoreApplication::applicationFilePath());
    app.setProperty("splash", splashShownText(splash.shown)); // app:splash of scenario playback
    TMainForm mainForm;
    patients::followCurrentPatient(&mainForm);
    if (splash.shown != SplashShown::None) {
        TSplashForm splashForm(std::move(splash.picture));
        // The main window appears as the splash goes, within the same event: nothing can
        // find the program without a window in between.
        QObject::connect(&splashForm, &QDialog::finished, &mainForm, &QWidget::show);
        splashForm.exec();
    }
    mainForm.show();

    return playback::exec(app, playbackOptions);
}
