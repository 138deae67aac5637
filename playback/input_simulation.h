#pragma once

#include <QEvent>
#include <QKeyCombination>
#include <QList>
#include <QPointF>
#include <QString>

class QWidget;

namespace playback
{

// Input as a person's keyboard and mouse produce it, through Qt's own event paths, so
// that shortcuts, key filters, default and cancel buttons and focus behave as for real.

// Brings WINDOW to the front and waits until it is the active window.
void activateWindow(QWidget *window);

// Gives CONTROL (in an active window) the keyboard focus as a click on it would.
void giveFocus(QWidget *control);

// Presses each key combination of KEYS on WINDOW as the window system delivers it:
// the window's shortcuts first, then the focus widget.
void pressKeys(QWidget *window, const QList<QKeyCombination> &keys);

// Types TEXT one key per character into RECEIVER (a character outside the Basic
// Multilingual Plane is one key, both halves of its surrogate pair in one event); its key
// filters and shortcuts apply.
void typeText(QWidget *receiver, const QString &text);

// A left-button click at POS of WIDGET.
void clickAt(QWidget *widget, QPoint pos);

// A mouse move (no button) or a left-button press at the fractional position POS of WIDGET;
// a scroll area gets it in its viewport, as a pointer over it would.
void sendMouse(QWidget *widget, QEvent::Type type, QPointF pos);

} // namespace playback
