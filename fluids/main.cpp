#include "fluids/hypovolemia.h"

#include "desktop/command_line.h"
#include "desktop/window_icon.h"
#include "playback/charts.h"
#include "playback/playback.h"

#include <QApplication>
#include <QLineEdit>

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
    const int commandLineStatus = desktop::readCommandLine(
        app, QStringLiteral("fluids"), { QStringLiteral("Гиповолемия: оценка кровопотери и восполнение ОЦК."), {} });
    if (commandLineStatus >= 0)
        return commandLineStatus;
    QGuiApplication::setDesktopFileName(QStringLiteral("ru.icu_desktop.fluids"));
    QApplication::setWindowIcon(desktop::windowIcon(QStringLiteral("fluids")));

    TfrmHypovolemia frmHypovolemia;
    frmHypovolemia.show();

    playback::enableCharts();
    return playback::exec(app, playbackOptions);
}
