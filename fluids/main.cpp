#include "fluids/hypovolemia.h"

#include "playback/charts.h"
#include "playback/playback.h"

#include <QApplication>
#include <QFile>

int main(int argc, char *argv[])
{
    const playback::Options playbackOptions = playback::prepare(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("fluids"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));

    QFile styleSheet(QStringLiteral(":/fluids/fluids.qss"));
    if (styleSheet.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(styleSheet.readAll()));

    TfrmHypovolemia frmHypovolemia;
    frmHypovolemia.show();

    playback::enableCharts();
    return playback::exec(app, playbackOptions);
}
