#pragma once

#include <QString>

namespace desktop
{

// A number's text as a doctor may paste it from another program, a laboratory report or a
// web page, brought to what the programs' number rules read: the no-break spaces (U+00A0,
// U+2007, U+202F) that such texts put between thousands or before a number become plain
// spaces, the invisible format characters (Unicode category Cf: the byte-order mark,
// directional marks, zero-width characters) are dropped, and the minus sign U+2212 becomes
// the hyphen-minus. Every other character is kept as it is. Without this a pasted number
// that looks right reads as another one ("1 500" as 1, "−5" as 0) without a word.
QString numberTextCleanedUp(const QString &text);

} // namespace desktop
