#include "fluids/hypovolemia.h"

#include "desktop/command_line.h"
#include "desktop/window_icon.h"
#include "playback/charts.h"
#include "playback/playback.h"

#include <QApplication>
#include <QFile>

int main(int argc, char *argv[])
{
    const playback::Options playbackOptions = playback::prepare(argc, argv);
    QApplication app(argc, argv);
    const int commandLineStatus = desktop::readCommandLine(
        app, QStringLiteral("fluids"), { QStringLiteral("Гиповолемия: оценка кровопотери и восполнение ОЦК."), {} });
    if (commandLineStatus >= 0)
        return commandLineStatus;
    QGuiApplication::setDesktopFileName(QStringLiteral("ru.icu_desktop.fluids"));
    QApplication::setWindowIcon(desktop::windowIcon(QStringLiteral("fluids")));

    QFile styleSheet(QStringLiteral(":/fluids/fluids.qss"));
    if (styleSheet.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(styleSheet.readAll()));

    TfrmHypovolemia frmHypovolemia;
    frmHypovolemia.show();

    playback::enableCharts();
    return playback::exec(app, playbackOptions);
}
