/*
 * Helpers for top-level windows: one centres a window's frame on its screen's available area, and
 * the other fixes its size to what its layout needs.
 */
#include "window_placement.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void fixSizeFromLayout(QWidget *window)
{
    window->ensurePolished();
    // The window must already have a layout, since it is used without a check.
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    window->layout()->activate();
}
