#include "mainunit.h"
#include "splashunit.h"

#include "playback/charts.h"
#include "playback/playback.h"
#include "playback/print_preview.h"

#include <QApplication>
#include <QFile>
#include <QPixmapCache>

int main(int argc, char *argv[])
{
    const playback::Options playbackOptions = playback::prepare(argc, argv);
    QApplication app(argc, argv);
    playback::enableCharts();
    playback::enablePrintPreviews();
    // The style keeps drawn pieces of controls for reuse; every window made afresh has
    // palettes of its own and adds pieces of its own, up to Qt's limit of 10 MB. A few
    // hundred kilobytes keep what one window reuses.
    QPixmapCache::setCacheLimit(512);

    QFile styleSheet(QStringLiteral(":/cardio_assess/cardio_assess.qss"));
    if (styleSheet.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(styleSheet.readAll()));

    // Published before the splash shows, so that a scenario can read it while the splash is up.
    const TSplashForm::Choice splash
        = TSplashForm::chooseAtStart(app.arguments(), QCoreApplication::applicationFilePath());
    app.setProperty("splash", splashShownText(splash.shown)); // app:splash of scenario playback
    TMainForm mainForm;
    if (splash.shown != SplashShown::None) {
        TSplashForm splashForm(splash.picture);
        // The main window appears as the splash goes, within the same event: nothing can
        // find the program without a window in between.
        QObject::connect(&splashForm, &QDialog::finished, &mainForm, &QWidget::show);
        splashForm.exec();
    }
    mainForm.show();

    return playback::exec(app, playbackOptions);
}
