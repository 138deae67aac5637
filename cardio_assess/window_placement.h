#pragma once

class QWidget;

// Places a window in the middle of the screen it is on (the primary one before it is shown).
void centreOnScreen(QWidget *window);

// Fixes a window's size to what its layout needs in the fonts it is drawn with (those the style
// sheet gives included), so that a larger system font grows the window instead of cutting texts.
void fixSizeFromLayout(QWidget *window);
