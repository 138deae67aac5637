#include "mainunit.h"
#include "splashunit.h"

#include "playback/charts.h"
#include "playback/playback.h"
#include "playback/print_preview.h"

#include <QApplication>
#include <QFile>

int main(int argc, char *argv[])
{
    const playback::Options playbackOptions = playback::prepare(argc, argv);
    QApplication app(argc, argv);

    QFile styleSheet(QStringLiteral(":/cardio_assess/cardio_assess.qss"));
    if (styleSheet.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(styleSheet.readAll()));

    const SplashShown splash = TSplashForm::showAtStart(app.arguments(), QCoreApplication::applicationFilePath());
    app.setProperty("splash", splashShownText(splash)); // read by scenario playback as app:splash

    TMainForm mainForm;
    mainForm.show();

    playback::enableCharts();
    playback::enablePrintPreviews();
    return playback::exec(app, playbackOptions);
}
