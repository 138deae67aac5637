#pragma once

#include <QPointer>
#include <QWidget>

// Every tavrel window exists at most once: created when first opened, brought to the
// front when opened again, destroyed with its contents when closed.
template <class Window>
Window *openSingleWindow()
{
    static QPointer<Window> instance;
    // A closed window waits hidden for its deferred deletion; it counts as gone.
    if (!instance || !instance->isVisible()) {
        instance = new Window();
        instance->setAttribute(Qt::WA_DeleteOnClose);
    }
    instance->show();
    instance->raise();
    instance->activateWindow();
    return instance;
}
