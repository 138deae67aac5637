#include "playback/input_simulation.h"

#include "playback/playback_error.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace playback
{

namespace
{

// The text a keyboard produces with a key: printable characters (lower case unless Shift
// is held; Alt keeps them, as access keys need), control characters for Return, Tab, Esc.
QString textOfKey(QKeyCombination combination)
{
    const int key = combination.key();
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    if (modifiers & (Qt::ControlModifier | Qt::MetaModifier))
        return QString();
    switch (key) {
    case Qt::Key_Return:
        return QStringLiteral("\r");
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    case Qt::Key_Space:
        return QStringLiteral(" ");
    default:
        break;
    }
    if (key >= 0x10000 || !QChar(key).isPrint())
        return QString();
    const QChar c(key);
    return QString(modifiers & Qt::ShiftModifier ? c.toUpper() : c.toLower());
}

// The key one typed character makes (a character outside the Basic Multilingual Plane
// included: its key is its code point).
QKeyCombination keyOfCharacter(char32_t c)
{
    switch (c) {
    case '\n':
        return Qt::Key_Return;
    case '\t':
        return Qt::Key_Tab;
    default:
        return Qt::Key(QChar::toUpper(c));
    }
}

void sendKeyToWidget(QWidget *receiver, QEvent::Type type, QKeyCombination key, const QString &text)
{
    QKeyEvent event(type, key.key(), key.keyboardModifiers(), text);
    QSpontaneKeyEvent::setSpontaneous(&event);
    // As the window system does: a key that is some shortcut goes to that shortcut instead.
    if (type == QEvent::KeyPress
        && qt_sendShortcutOverrideEvent(
            receiver, event.timestamp(), key.key(), key.keyboardModifiers(), text, false, 1))
        return;
    QApplication::sendEvent(receiver, &event);
}

// A button pressed through its shortcut or access key shows itself pressed for a moment
// and clicks when it comes up; the next line, like a person's next action, comes after that.
void waitForAnimatedClicks(QWidget *window)
{
    QList<QPointer<QAbstractButton>> down;
    const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (button->isDown())
            down << button;
    }
    const bool released = QTest::qWaitFor([&down] {
        return std::all_of(down.cbegin(), down.cend(),
            [](const QPointer<QAbstractButton> &button) { return !button || !button->isDown(); });
    });
    if (!released)
        fail(QStringLiteral("a button of window %1 stayed pressed").arg(window->objectName()));
}

} // namespace

void activateWindow(QWidget *window)
{
    if (QApplication::activeWindow() == window)
        return;
    window->raise();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        fail(QStringLiteral("window %1 could not be made active").arg(window->objectName()));
}

void giveFocus(QWidget *control)
{
    // A click does not put the focus on a caption or a frame.
    if (control->focusPolicy() & Qt::ClickFocus)
        control->setFocus(Qt::MouseFocusReason);
    if (!control->hasFocus()) {
        fail(QStringLiteral("%1.%2 cannot take the keyboard focus")
                 .arg(control->window()->objectName(), control->objectName()));
    }
}

void pressKeys(QWidget *window, const QList<QKeyCombination> &keys)
{
    QWindow *handle = window->windowHandle();
    if (!handle)
        fail(QStringLiteral("window %1 has no window of the window system").arg(window->objectName()));
    QPointer<QWindow> alive(handle);
    QPointer<QWidget> aliveWindow(window);
    for (const QKeyCombination key : keys) {
        if (!alive)
            break;
        QTest::sendKeyEvent(QTest::Click, handle, key.key(), textOfKey(key), key.keyboardModifiers());
        if (aliveWindow)
            waitForAnimatedClicks(aliveWindow);
    }
}

void typeText(QWidget *receiver, const QString &text)
{
    QPointer<QWidget> alive(receiver);
    // One key per character: the two halves of a surrogate pair travel together, as a
    // keyboard or an input method sends them.
    for (qsizetype at = 0; at < text.size();) {
        if (!alive)
            return;
        const qsizetype length
            = text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate() ? 2 : 1;
        const QString character = text.mid(at, length);
        at += length;
        const char32_t c
            = length == 2 ? QChar::surrogateToUcs4(character.at(0), character.at(1)) : character.at(0).unicode();
        const QKeyCombination key = keyOfCharacter(c);
        const QString keyText = c == U'\n' ? QStringLiteral("\r") : character;
        sendKeyToWidget(receiver, QEvent::KeyPress, key, keyText);
        if (alive)
            sendKeyToWidget(receiver, QEvent::KeyRelease, key, keyText);
    }
}

void clickAt(QWidget *widget, QPoint pos)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pos);
}

void sendMouse(QWidget *widget, QEvent::Type type, QPointF pos)
{
    QWidget *receiver = widget;
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget)) {
        receiver = area->viewport();
        pos = receiver->mapFrom(widget, pos);
    }
    const bool press = type == QEvent::MouseButtonPress;
    QMouseEvent event(type, pos, receiver->mapToGlobal(pos), press ? Qt::LeftButton : Qt::NoButton,
        press ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::sendEvent(receiver, &event);
}

} // namespace playback
