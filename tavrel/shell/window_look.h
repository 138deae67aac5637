#pragma once

#include "desktop/look.h"

class QWidget;

// The looks of tavrel's calculator windows: a cyan window whose labels, option buttons and
// check boxes are black (grey when disabled) under any desktop theme, as a dark theme's light
// text would vanish on it; results on yellow in a black line, their captions light cyan, and
// the few roles of their own below. Text boxes, lists and buttons keep the theme's colours.
namespace window_look
{

inline const QColor windowCyan(128, 255, 255);
inline const QColor captionCyan(192, 255, 255);
inline const QColor resultYellow(255, 255, 128);
inline const QColor warningRed(255, 128, 128);

// The look of a label, option button or check box with the role it has, and of a label
// with a value handed back to it; empty for any other control.
desktop::Look controlLook(const QWidget *control);

// A label's look in black on BACKGROUND, without a line around it.
desktop::Look plainOn(const QColor &background);

// The same, bold.
desktop::Look boldOn(const QColor &background);

} // namespace window_look
