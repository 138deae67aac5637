#include "shell/tvcmain.h"

#include "playback/playback.h"

#include <QApplication>
#include <QPixmapCache>

int main(int argc, char *argv[])
{
    const playback::Options playbackOptions = playback::prepare(argc, argv);
    QApplication app(argc, argv);

    // The style keeps drawn pieces of controls for reuse; every window made afresh has
    // palettes of its own and adds pieces of its own, up to Qt's limit of 10 MB. A few
    // hundred kilobytes keep what one window reuses.
    QPixmapCache::setCacheLimit(512);

    TvcMain mainWindow;
    mainWindow.show();

    const int status = playback::exec(app, playbackOptions);
    // Closed windows delete themselves later; let them go before the application does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
