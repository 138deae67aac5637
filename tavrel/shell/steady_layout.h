#pragma once

#include "desktop/hold_size.h"

#include <QStringList>

class QLabel;
class QWidget;

// Output fields hold still: each is given, when its window is made, the size of the widest
// text its computation can write, so that a result changes the text and nothing else.

// The widest texts LongText can give.
QStringList widestLongTexts();

// Sizes a resizable window from its layout for the font in use, word-wrapped captions at
// their height included, and keeps it from being made smaller than that.
void sizeFromLayout(QWidget *window);
