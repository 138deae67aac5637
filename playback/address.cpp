/*
 * Turns the address words of scenario lines into the program's windows and controls. parseAddress
 * splits a word into kind, window, control and property. openWindow finds the one visible
 * top-level widget with that object name, findControl finds the one named object inside it that
 * belongs to that window itself, and resolveControl chains the three. drawingWidget asks
 * extensions for the widget of a control that is no widget, and nameOfFocus builds a name from a
 * focused widget.
 */
#include "playback/address.h"

#include "playback/extension.h"
#include "playback/playback_error.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QWidget>

namespace playback
{

namespace
{

// The window a control belongs to: the window of the nearest widget among its ancestors;
// a popup (a drop-down menu) belongs to the window it drops from.
const QWidget *windowOf(const QObject *object)
{
    // Objects that are no widgets, such as actions or chart series, are passed over until the
    // first widget ancestor, whose window stands for them.
    for (; object; object = object->parent()) {
        if (!object->isWidgetType())
            continue;
        const QWidget *window = static_cast<const QWidget *>(object)->window();
        // A popup counts as part of the window it drops from, so a menu opened from a menu bar
        // belongs to that window; a popup with no parent widget is its own window.
        while (window->windowType() == Qt::Popup && window->parentWidget())
            window = window->parentWidget()->window();
        return window;
    }
    return nullptr;
}

// A drop-down menu is addressed as the item of the menu bar that opens it.
QObject *asControl(QObject *object)
{
    if (auto *menu = qobject_cast<QMenu *>(object))
        return menu->menuAction();
    return object;
}

// Qt names some parts of its own widgets ("qt_spinbox_lineedit"); those are no controls.
bool isOwnName(const QString &name)
{
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

} // namespace

Address parseAddress(const QString &word)
{
    // One to three parts, none empty or holding a dot, colon or blank: "Main.list:enabled" gives
    // window Main, control list, property enabled, while "Main..x" or "a.b.c" fail.
    static const QRegularExpression pattern(QStringLiteral(R"(^([^.:\s]+)(?:\.([^.:\s]+))?(?::([^.:\s]+))?$)"));
    Address address;
    // The reserved words are checked before the pattern, which would otherwise read them as window
    // names.
    if (word == QLatin1String("focus")) {
        address.kind = Address::Kind::Focus;
        return address;
    }
    if (word == QLatin1String("windows")) {
        address.kind = Address::Kind::Windows;
        return address;
    }
    if (word == QLatin1String("clipboard")) {
        address.kind = Address::Kind::Clipboard;
        return address;
    }
    const QRegularExpressionMatch match = pattern.match(word);
    if (!match.hasMatch())
        fail(QStringLiteral(
            "%1 is no address (WINDOW, WINDOW.CONTROL, with :PROPERTY, focus, windows, clipboard, app:NAME)")
                 .arg(word));
    address.window = match.captured(1);
    address.control = match.captured(2);
    address.property = match.captured(3);
    // Only "app:NAME" is an application property; "app.x:y" has a control and so stays an address
    // in a window named app.
    if (address.window == QLatin1String("app") && address.control.isEmpty()) {
        if (address.property.isEmpty())
            fail(QStringLiteral("app needs the name of a property: app:NAME"));
        address.kind = Address::Kind::Application;
        return address;
    }
    address.kind = address.control.isEmpty() ? Address::Kind::Window : Address::Kind::Control;
    return address;
}

QWidget *findOpenWindow(const QString &name)
{
    QWidget *found = nullptr;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        // A hidden window with the same name neither matches nor makes the name ambiguous.
        if (!window->isVisible() || window->objectName() != name)
            continue;
        if (found)
            fail(QStringLiteral("two open windows are named %1").arg(name));
        found = window;
    }
    return found;
}

QWidget *openWindow(const QString &name)
{
    QWidget *window = findOpenWindow(name);
    if (!window)
        fail(QStringLiteral("window %1 is not open").arg(name));
    return window;
}

ControlRef findControl(QWidget *window, const QString &control)
{
    const QString fullName = window->objectName() + u'.' + control;
    QList<QObject *> found;
    // The search by object name is recursive and takes in objects that are no widgets, such as
    // actions and menus.
    const QList<QObject *> children = window->findChildren<QObject *>(control);
    for (QObject *child : children) {
        // Controls of a window that has this one as its parent belong to that window.
        if (windowOf(child) == window && isOwnName(child->objectName()))
            found << asControl(child);
    }
    if (found.isEmpty())
        fail(QStringLiteral("window %1 has no control %2").arg(window->objectName(), control));
    if (found.size() > 1)
        fail(QStringLiteral("%1 names %2 objects of window %3")
                 .arg(fullName)
                 .arg(found.size())
                 .arg(window->objectName()));
    return ControlRef { window, found.first(), fullName };
}

ControlRef resolveControl(const QString &word)
{
    const Address address = parseAddress(word);
    // Commands that act on a control take no :PROPERTY, so "Main.list:visible" fails here although
    // parseAddress accepts it.
    if (address.kind != Address::Kind::Control || !address.property.isEmpty())
        fail(QStringLiteral("%1 is not WINDOW.CONTROL").arg(word));
    return findControl(openWindow(address.window), address.control);
}

QWidget *drawingWidget(QObject *control)
{
    if (control->isWidgetType())
        return static_cast<QWidget *>(control);
    // For an object that is no widget, the first extension that names a widget wins.
    for (const std::unique_ptr<Extension> &extension : extensions()) {
        if (QWidget *widget = extension->drawingWidget(control))
            return widget;
    }
    return nullptr;
}

QString nameOfFocus(const QWidget *widget)
{
    if (!widget)
        return QString();
    const QWidget *window = widget->window();
    // Walks up to the window, skipping unnamed and Qt-internal widgets: focus in a spin box's
    // "qt_spinbox_lineedit" is reported under the spin box's own name.
    for (; widget && widget != window; widget = widget->parentWidget()) {
        if (isOwnName(widget->objectName()))
            return window->objectName() + u'.' + widget->objectName();
    }
    return window->objectName();
}

} // namespace playback
