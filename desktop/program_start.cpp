#include "desktop/program_start.h"

#include "desktop/display_platform.h"
#include "desktop/program_style.h"
#include "desktop/window_icon.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QTranslator>

#include <cstdio>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
                followModalWindow(static_cast<QWidget *>(watched), event->type() == QEvent::Show);
        } else if (event->type() == QEvent::Polish) {
            if (auto *box = qobject_cast<QLineEdit *>(watched); box && box->maxLength() > longestBoxText)
                box->setMaxLength(longestBoxText);
        } else if (event->type() == QEvent::KeyPress) {
            // Qt presses a focused button with Enter only in dialogs; users trained on other
            // desktops expect it of every button, as of Space. (The workbench's buttons are
            // tool buttons, so its Enter that moves the focus on is not touched.)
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

private:
    // Where the user was when a modal window (a message box, an input box, help) opened.
    struct ReturnPoint {
        QPointer<QWidget> modal;
        QPointer<QWidget> window;
        QPointer<QWidget> focus;
    };

    // A desktop's window manager gives the activation back to the window a message box
    // came from; without one (and on some desktops) the window stays inactive with no
    // focus, and the next key goes nowhere. So the program gives it back itself.
    void followModalWindow(QWidget *window, bool shown)
    {
        m_returnPoints.removeIf([](const ReturnPoint &point) { return point.modal.isNull(); });
        if (shown) {
            if (window->isModal() && QApplication::activeWindow() && QApplication::activeWindow() != window)
                m_returnPoints.append({ window, QApplication::activeWindow(), QApplication::focusWidget() });
            return;
        }
        for (qsizetype i = m_returnPoints.size() - 1; i >= 0; --i) {
            const ReturnPoint point = m_returnPoints[i];
            if (point.modal != window)
                continue;
            m_returnPoints.removeAt(i);
            if (point.window && point.window->isVisible()) {
                point.window->activateWindow();
                if (point.focus && point.focus->window() == point.window && point.focus->isVisible())
                    point.focus->setFocus(Qt::ActiveWindowFocusReason);
            }
            return;
        }
    }

    QList<ReturnPoint> m_returnPoints;
};

// Qt's Russian catalogue leaves the "OK" of its own buttons in Latin letters; in a Russian text
// it is written in Cyrillic ones. Only Qt's own classes (their names begin with Q and a capital),
// not the programs' forms.
class CyrillicOk : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        const bool qtClass = context && context[0] == 'Q' && context[1] >= 'A' && context[1] <= 'Z';
        return qtClass && qstrcmp(sourceText, "OK") == 0 ? QStringLiteral("ОК") : QString();
    }
    bool isEmpty() const override { return false; }
};

// Qt's own buttons and dialogs (OK, Cancel, the print dialog) in the language of the system,
// from the translations Qt installs with it; without them they stay English.
void translateQtTexts(QApplication &app)
{
    auto *translator = new QTranslator(&app);
    if (!translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    if (QLocale().language() == QLocale::Russian)
        QCoreApplication::installTranslator(new CyrillicOk(&app));
}

} // namespace

int startProgram(QApplication &app, const QString &programName, const CommandLine &commandLine)
{
    app.installEventFilter(new ControlHabits(&app));
    const int status = readCommandLine(app, programName, commandLine);
    if (status >= 0)
        return status;
    if (windowsWithoutDisplay()) {
        const QByteArray text = (programName
            + QStringLiteral(": нет экрана для окон программы (переменные DISPLAY и WAYLAND_DISPLAY не заданы).\n"))
                                    .toLocal8Bit();
        std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
        return 1;
    }
    translateQtTexts(app);
    QGuiApplication::setDesktopFileName(QStringLiteral("ru.icu_desktop.") + programName);
    QApplication::setStyle(programStyle(QApplication::style()));
    QApplication::setWindowIcon(windowIcon(programName));
    // The style keeps drawn pieces of controls for reuse; every window made afresh has
    // palettes of its own and adds pieces of its own, up to Qt's limit of 10 MB. A few
    // hundred kilobytes keep what one window reuses.
    QPixmapCache::setCacheLimit(512);
#ifdef __GLIBC__
    // Window contents and images are buffers of megabytes, each in mappings of its own that go
    // back to the system when freed. Left to itself the C library raises that threshold to the
    // size of each such buffer freed, and then takes the next ones from the heap, which frays
    // over a shift: a megabyte or two more held after some hundred windows opened and closed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    return -1;
}

} // namespace desktop
