#pragma once

#include <QIcon>

// The small pictures on the buttons, drawn rather than looked up in an icon theme: the
// look-up alone cost the start-up several milliseconds.
enum class Glyph { Compute, Report, Help, About, Exit, Ok };

QIcon glyph(Glyph kind);
