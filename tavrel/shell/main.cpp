#include "shell/tvcmain.h"

#include "playback/playback.h"

#include <QApplication>
#include <QFile>

int main(int argc, char *argv[])
{
    const playback::Options playbackOptions = playback::prepare(argc, argv);
    QApplication app(argc, argv);

    QFile styleSheet(QStringLiteral(":/tavrel/tavrel.qss"));
    if (styleSheet.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(styleSheet.readAll()));

    TvcMain mainWindow;
    mainWindow.show();

    const int status = playback::exec(app, playbackOptions);
    // Closed windows delete themselves later; let them go before the application does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
