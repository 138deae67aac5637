#pragma once

#include <QIcon>
#include <QStyle>

namespace desktop
{

// The style every program draws with: STYLE, the one the desktop or the command line chose,
// but for the menu bar's extension button, which every menu bar makes as it is built and
// Fusion makes of Qt's own PNG files: they are read as PNGs (see pngIcon) and so load no
// image plugin. Takes STYLE over; everything else is STYLE's own.
QStyle *programStyle(QStyle *style);

// The apply mark (SP_DialogApplyButton) or the arrow (SP_ArrowRight) of Qt's own PNG files, as
// Fusion draws them where no icon theme holds one, read as PNGs, every size. STYLE's icon for
// any other, or should Qt have moved its files. A button that shows one looks the same on
// every desktop, and no icon theme is searched at start: asking a theme for an icon reads its
// index, which on X, where Qt names its fallback theme even without a desktop's own, costs
// more than the rest of the window's icons together.
QIcon iconOfQtFiles(QStyle::StandardPixmap which, const QStyle *style);

} // namespace desktop
