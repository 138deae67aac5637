#pragma once

#include "desktop/hold_size.h"

#include <QStringList>

class QLabel;
class QWidget;

// Output fields hold still: each is given, when its window is made, the size of the widest
// text its computation can write, so that a result changes the text and nothing else.

// The widest texts LongText can give.
QStringList widestLongTexts();

// The one way a calculator window takes its size: from its layout, for the font in use,
// word-wrapped captions at their height included, once its output fields hold their room,
// but never smaller than the size its form was drawn at; it cannot be made smaller than the
// layout's size.
void sizeFromLayout(QWidget *window);
