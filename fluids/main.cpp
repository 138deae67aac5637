#include "fluids/hypovolemia.h"

#include "playback/charts.h"
#include "playback/playback.h"

#include <QApplication>
#include <QFile>
#include <QPixmapCache>

int main(int argc, char *argv[])
{
    const playback::Options playbackOptions = playback::prepare(argc, argv);
    QApplication app(argc, argv);
    // The style keeps drawn pieces of controls for reuse; every window made afresh has
    // palettes of its own and adds pieces of its own, up to Qt's limit of 10 MB. A few
    // hundred kilobytes keep what one window reuses.
    QPixmapCache::setCacheLimit(512);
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
