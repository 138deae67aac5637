#pragma once

class QStyle;

namespace desktop
{

// The style every program draws with: STYLE, the one the desktop or the command line chose,
// with what costs Qt time at start done the cheaper way, to the same pixels:
// - the standard icons made the first time they are drawn (see deferredIcon);
// - with Fusion, the standard icons the programs show that Fusion makes of Qt's own files,
//   and the frame of a group box, read as PNGs (see pngIcon);
// - with Fusion, the tall frames of tab pages drawn in parts (see paintOutlineInParts).
// Fusion's own drawing is known and reproduced; any other style draws all as it does. Takes
// STYLE over; everything else is STYLE's own.
QStyle *programStyle(QStyle *style);

} // namespace desktop
