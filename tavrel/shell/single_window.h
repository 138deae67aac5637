#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

// Every tavrel window exists at most once: created when first opened, brought to the
// front when opened again, destroyed with its contents when closed.

namespace single_window_detail
{

template <class Window, class Make> Window *bringUp(QPointer<Window> &instance, Make make)
{
    // A closed window waits hidden for its deferred deletion; it counts as gone.
    if (!instance || !instance->isVisible()) {
        instance = make();
        instance->setAttribute(Qt::WA_DeleteOnClose);
    }
    instance->show();
    instance->raise();
    instance->activateWindow();
    return instance;
}

} // namespace single_window_detail

template <class Window> Window *openSingleWindow()
{
    static QPointer<Window> instance;
    return single_window_detail::bringUp(instance, [] { return new Window(); });
}

// For one window class that shows several windows of their own (fixed texts told apart
// by a key): each key's window exists at most once. Window is made as Window(key).
template <class Window> Window *openKeyedWindow(const QString &key)
{
    static QHash<QString, QPointer<Window>> instances;
    return single_window_detail::bringUp(instances[key], [&key] { return new Window(key); });
}
