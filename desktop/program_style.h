#pragma once

class QStyle;

namespace desktop
{

// The style every program draws with: STYLE, the one the desktop or the command line chose,
// but for the standard icons the programs make at start that Fusion makes of Qt's own PNG
// files (the arrow, the apply mark, the menu bar's extension button), which are read as PNGs
// (see pngIcon) and so load no image plugin; an icon theme that holds the arrow or the apply
// mark gives them, as it does to Fusion. Takes STYLE over; everything else is STYLE's own.
QStyle *programStyle(QStyle *style);

} // namespace desktop
