#pragma once

#include <QStringList>

class QLabel;
class QLineEdit;

// Sizes an output control for the longest text its computation can give, in the font it is
// drawn with, so that a result arriving later changes the text and moves nothing.

// Fixes the width of FIELD to hold LONGEST whole, measured as the field's own size hint measures
// its default width.
void fitWidthToText(QLineEdit *field, const QString &longest);
// The label grows to hold every one of TEXTS and never shrinks below that when it is emptied.
void reserveRoomForTexts(QLabel *label, const QStringList &texts);
