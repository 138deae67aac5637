#pragma once

#include <QString>

class QObject;
class QWidget;

namespace playback
{

class WindowCatcher;

// What print and expect read: "focus", "windows", "clipboard", "app:NAME",
// "WINDOW[:PROPERTY]" or "WINDOW.CONTROL[:PROPERTY]".
struct Address {
    enum class Kind { Focus, Windows, Clipboard, Application, Window, Control };
    Kind kind = Kind::Window;
    QString window;
    QString control;
    QString property; // "" reads the text; for Application the property's name
};

// Throws PlaybackError for a word that is no address.
Address parseAddress(const QString &word);

// A control and the window it belongs to.
struct ControlRef {
    QWidget *window = nullptr;
    QObject *control = nullptr;
    QString name; // "WINDOW.CONTROL", for messages
};

// The open window named NAME, or nullptr. Throws PlaybackError when two open windows share it.
QWidget *findOpenWindow(const QString &name);
// The open window named NAME; throws PlaybackError when it is not open.
QWidget *openWindow(const QString &name);
// The control named CONTROL of WINDOW; throws PlaybackError when it is missing or ambiguous.
ControlRef findControl(QWidget *window, const QString &control);
// "WINDOW.CONTROL" resolved; throws PlaybackError for any other word.
ControlRef resolveControl(const QString &word);

// The widget that draws CONTROL: the control itself, or for a control that is no widget
// (a chart series) the widget an extension names; nullptr when there is none.
QWidget *drawingWidget(QObject *control);

// "WINDOW.CONTROL" of the nearest named ancestor-or-self of WIDGET within its window
// ("WINDOW" alone when none is named); "" for no widget.
QString nameOfFocus(const QWidget *widget);

} // namespace playback
