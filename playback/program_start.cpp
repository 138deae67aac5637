#include "playback/program_start.h"

#include "playback/window_icon.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPushButton>

namespace desktop
{
namespace
{

// A text box lays its whole text out again at every key, so typing would grow slower the
// longer its text is. No box takes more than this, which no number or name comes near.
constexpr int longestBoxText = 1024;

// Every program's controls, as they are polished and as keys reach them.
class ControlHabits : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            if (auto *box = qobject_cast<QLineEdit *>(watched); box && box->maxLength() > longestBoxText)
                box->setMaxLength(longestBoxText);
        } else if (event->type() == QEvent::KeyPress) {
            // Qt presses a focused button with Enter only in dialogs; users trained on other
            // desktops expect it of every button, as of Space. (The workbench's tool buttons
            // take no focus, so its Enter that moves the focus on is not touched.)
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
            if (auto *button = qobject_cast<QPushButton *>(watched); button && enter && plain && button->hasFocus()) {
                if (button->isEnabled() && !key->isAutoRepeat())
                    button->click();
                return true;
            }
        }
        return false;
    }
};

} // namespace

int startProgram(QApplication &app, const QString &programName, const CommandLine &commandLine)
{
    app.installEventFilter(new ControlHabits(&app));
    const int status = readCommandLine(app, programName, commandLine);
    if (status >= 0)
        return status;
    QGuiApplication::setDesktopFileName(QStringLiteral("ru.icu_desktop.") + programName);
    QApplication::setWindowIcon(windowIcon(programName));
    // The style keeps drawn pieces of controls for reuse; every window made afresh has
    // palettes of its own and adds pieces of its own, up to Qt's limit of 10 MB. A few
    // hundred kilobytes keep what one window reuses.
    QPixmapCache::setCacheLimit(512);
    return -1;
}

} // namespace desktop
