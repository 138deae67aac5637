#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QObject;
class QWidget;

namespace playback
{

// What playback offers an extension while it catches a window.
class Host
{
public:
    virtual ~Host() = default;
    // The file of a preceding "pdf" command, taken so that only the next preview prints to it.
    virtual std::optional<QString> takePdfFile() = 0;
};

// Support for a kind of window or control the core does not link (the programs' charts,
// print previews with their Qt module), so that a program pays at start only for what it uses.
class Extension
{
public:
    virtual ~Extension() = default;

    // The value of PROPERTY ("" for the control's text) of CONTROL; nothing when CONTROL is
    // not of a kind this extension knows. Throws PlaybackError for a property the kind lacks.
    virtual std::optional<QString> read(QObject *control, const QString &property) const;

    // The widget that draws CONTROL when CONTROL is not a widget itself (a series' chart view).
    virtual QWidget *drawingWidget(QObject *control) const;

    // Where the point with the axis values VALUES lies, in pixels of drawingWidget(CONTROL)
    // (or of CONTROL itself when it is the widget); nothing when CONTROL is not a chart.
    virtual std::optional<QPointF> positionOfValues(QObject *control, QPointF values) const;

    // A top-level window has just been shown; returns true when this extension takes care of it.
    virtual bool catchShownWindow(QWidget *window, Host &host);
};

void addExtension(std::unique_ptr<Extension> extension);
const std::vector<std::unique_ptr<Extension>> &extensions();

// Adds an extension of kind E the first time it is asked for.
template <class E> void addExtensionOnce()
{
    static bool added = false;
    if (!std::exchange(added, true))
        addExtension(std::make_unique<E>());
}

} // namespace playback
