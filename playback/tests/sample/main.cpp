/*
 * Starts the sample program under playback. The options are taken from the arguments before
 * QApplication exists, charts and print previews are enabled, an optional modal dialog runs first,
 * and then playback::exec runs with the main window shown.
 */
#include "sample_windows.h"

#include "playback/charts.h"
#include "playback/playback.h"
#include "playback/print_preview.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const playback::Options options = playback::prepare(argc, argv);
    QApplication app(argc, argv);
    playback::enableCharts();
    playback::enablePrintPreviews();
    app.setProperty("sample", "ready");
    app.setStyleSheet(QStringLiteral("QLabel#lblColour { color: #123456; background-color: #abcdef; }"));

    // Some programs ask something in a modal window before their main window opens.
    if (qEnvironmentVariableIsSet("SAMPLE_DIALOG_FIRST")) {
        AboutDialog first;
        first.exec();
    }
    SampleMain mainWindow;
    mainWindow.show();

    const int status = playback::exec(app, options);
    // Deletes objects still queued by deleteLater, such as windows closed with WA_DeleteOnClose,
    // before app is destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
