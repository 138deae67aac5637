#pragma once

#include <QString>
#include <QWidget>

namespace testing
{

// The control of `window` with that object name and type. A name the window lacks, or one
// that names a control of another type, stops the test here, with the name, instead of on a
// null pointer somewhere later.
template <class Control = QWidget> Control *control(const QWidget *window, const QString &name)
{
    auto *found = qobject_cast<Control *>(window->findChild<QWidget *>(name));
    if (!found)
        qFatal("no control %s in %s", qPrintable(name), qPrintable(window->objectName()));
    return found;
}

} // namespace testing
