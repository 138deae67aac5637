#pragma once

#include <QEvent>
#include <QList>
#include <QPointF>
#include <QString>

class QWidget;

namespace playback
{

struct ControlRef;

// What a person does with windows and controls. Each throws PlaybackError where a person
// could not act: a hidden or disabled control, a window behind a modal window, a missing item.

// window_actions.cpp
void requireReachable(QWidget *window);
void chooseMenuItem(const QList<QWidget *> &openWindows, const QString &item);
void pressKeysOn(const QString &target, const QString &keys);
void closeWindow(QWidget *window);

// control_actions.cpp
QWidget *requireUsable(const ControlRef &ref);
void typeInto(const ControlRef &ref, const QString &text);
void setTextOf(const ControlRef &ref, const QString &text);
void pickItem(const ControlRef &ref, const QString &item);
void clickButton(const ControlRef &ref);
void bringTabForward(QWidget *window, const QString &caption);
void mouseAtValues(const ControlRef &ref, QEvent::Type type, QPointF values);
void mouseAtPixel(const ControlRef &ref, QEvent::Type type, QPointF pixel);

} // namespace playback
