#pragma once

class QWidget;

// Places a window in the middle of the screen it is on (the primary one before it is shown).
void centreOnScreen(QWidget *window);
