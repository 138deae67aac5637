/*
 * Carries out window-level scenario steps: choosing a menu-bar item, pressing keys on a window or
 * one of its controls, and closing a window. Before acting, each step checks with requireReachable
 * that no modal window blocks its target, then brings the window forward and acts through Qt by
 * triggering an action, simulating key presses or closing. Menu items are found by object name in
 * a depth-first search of the menu bar's action tree.
 */
#include "playback/actions.h"

#include "playback/address.h"
#include "playback/input_simulation.h"
#include "playback/playback_error.h"
#include "playback/script.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace playback
{

namespace
{

QString nameOfWindow(const QWidget *window)
{
    // A window with no object name is shown by its quoted title.
    return window->objectName().isEmpty() ? QStringLiteral("\"%1\"").arg(window->windowTitle()) : window->objectName();
}

QMenuBar *menuBarOf(QWidget *window)
{
    // findChildren also finds menu bars of child windows, so the window() check keeps only the bar
    // that belongs to this window itself.
    const QList<QMenuBar *> bars = window->findChildren<QMenuBar *>();
    for (QMenuBar *bar : bars) {
        if (bar->window() == window)
            return bar;
    }
    return nullptr;
}

QString nameOfAction(const QAction *action)
{
    if (!action->objectName().isEmpty())
        return action->objectName();
    // The action holding a submenu may have no name of its own, so the submenu's object name
    // stands in.
    return action->menu() ? action->menu()->objectName() : QString();
}

// The chain of menu items from the menu bar down to the item named NAME.
bool findMenuPath(const QList<QAction *> &actions, const QString &name, QList<QAction *> &path)
{
    // The path works as a stack: each action is pushed before it is tested and popped on a dead
    // end, so on success it runs from the bar-level menu down to the item, for example [File,
    // Export, Pdf].
    for (QAction *action : actions) {
        path << action;
        if (nameOfAction(action) == name)
            return true;
        if (action->menu() && findMenuPath(action->menu()->actions(), name, path))
            return true;
        path.removeLast();
    }
    return false;
}

} // namespace

void requireReachable(QWidget *window)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || modal == window)
        return;
    // An application-modal window blocks every other window; a window-modal one blocks only the
    // window its parent belongs to.
    const bool blocks = modal->windowModality() == Qt::ApplicationModal
        || (modal->parentWidget() && modal->parentWidget()->window() == window);
    if (blocks) {
        fail(QStringLiteral("window %1 cannot be used while the modal window %2 is open")
                 .arg(nameOfWindow(window), nameOfWindow(modal)));
    }
}

void chooseMenuItem(const QList<QWidget *> &openWindows, const QString &item)
{
    // The main window: the first window opened that has a menu bar.
    QWidget *mainWindow = nullptr;
    QMenuBar *bar = nullptr;
    for (QWidget *window : openWindows) {
        // Windows are tried in the order given, so the first one with a menu bar is taken as the
        // main window.
        if ((bar = menuBarOf(window))) {
            mainWindow = window;
            break;
        }
    }
    if (!bar)
        fail(QStringLiteral("no open window has a menu bar"));
    QList<QAction *> path;
    if (!findMenuPath(bar->actions(), item, path))
        fail(QStringLiteral("the menu bar of %1 has no item %2").arg(mainWindow->objectName(), item));
    // Every menu on the way is checked, so a failure names the menu that is hidden or disabled,
    // not just the item.
    for (const QAction *action : std::as_const(path)) {
        const QString which = action == path.last()
            ? QStringLiteral("menu item %1").arg(item)
            : QStringLiteral("the menu %1 holding %2").arg(nameOfAction(action), item);
        if (!action->isVisible())
            fail(which + QStringLiteral(" is hidden"));
        if (!action->isEnabled())
            fail(which + QStringLiteral(" is disabled"));
    }
    // Triggering a submenu's action would not run a command, so such an item is refused.
    if (path.last()->menu())
        fail(QStringLiteral("%1 opens a submenu; choose one of its items").arg(item));
    requireReachable(mainWindow);
    activateWindow(mainWindow);
    path.last()->trigger();
}

void pressKeysOn(const QString &target, const QString &keys)
{
    const QList<QKeyCombination> combinations = keyCombinations(keys);
    QWidget *window = nullptr;
    QWidget *control = nullptr;
    // A dot marks a control address; requireUsable checks the control and gives the widget to
    // focus, otherwise only the window's reachability is checked.
    if (target.contains(u'.')) {
        const ControlRef ref = resolveControl(target);
        control = requireUsable(ref);
        window = ref.window;
    } else {
        window = openWindow(target);
        requireReachable(window);
    }
    activateWindow(window);
    // Focus goes to the control first so the simulated keys reach it rather than whatever held
    // focus in the window.
    if (control)
        giveFocus(control);
    pressKeys(window, combinations);
}

void closeWindow(QWidget *window)
{
    requireReachable(window);
    window->close();
}

} // namespace playback
