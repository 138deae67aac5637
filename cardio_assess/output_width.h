#pragma once

#include <QString>

class QLineEdit;

// Sizes an output control for the longest text its computation can give, in the font it is
// drawn with, so that a result arriving later changes the text and moves nothing.

// Fixes the width of FIELD to hold LONGEST whole, measured as the field's own size hint measures
// its default width.
void fitWidthToText(QLineEdit *field, const QString &longest);
