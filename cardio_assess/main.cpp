#include "mainunit.h"
#include "splashunit.h"
#include "start_options.h"

#include "desktop/command_line.h"
#include "desktop/window_icon.h"
#include "playback/charts.h"
#include "playback/playback.h"
#include "playback/print_preview.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPixmapCache>

namespace
{

// A text box lays its whole text out again at every key, so typing would grow slower the
// longer its text is. No box takes more than this, which no number or name comes near.
constexpr int longestBoxText = 1024;

class BoxTextLimit : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            if (auto *box = qobject_cast<QLineEdit *>(watched); box && box->maxLength() > longestBoxText)
                box->setMaxLength(longestBoxText);
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    const playback::Options playbackOptions = playback::prepare(argc, argv);
    QApplication app(argc, argv);
    BoxTextLimit boxTextLimit;
    app.installEventFilter(&boxTextLimit);
    const desktop::CommandLine commandLine {
        QStringLiteral("Оценка адаптационных возможностей сердечно-сосудистой системы.\n"
                       "С параметром -ns или /ns (в любом регистре) программа запускается без заставки."),
        [](const QString &argument) {
            return splashSuppressed({ QString(), argument });
        }
    };
    const int commandLineStatus = desktop::readCommandLine(app, QStringLiteral("cardio_assess"), commandLine);
    if (commandLineStatus >= 0)
        return commandLineStatus;
    QGuiApplication::setDesktopFileName(QStringLiteral("ru.icu_desktop.cardio_assess"));
    QApplication::setWindowIcon(desktop::windowIcon(QStringLiteral("cardio_assess")));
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
    TSplashForm::Choice splash = TSplashForm::chooseAtStart(app.arguments(), QCoreApplication::applicationFilePath());
    app.setProperty("splash", splashShownText(splash.shown)); // app:splash of scenario playback
    TMainForm mainForm;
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
