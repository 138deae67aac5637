#pragma once

#include <QIcon>

class QStyle;

#include <functional>

namespace desktop
{

// An icon made by MAKE the first time it is drawn, measured or asked for its sizes. Qt reads
// and decodes every file of an icon as soon as it is added, and probes its image plugins for
// the first; an icon on a hidden page, or one the platform never shows, then costs start-up
// time for nothing. Until then the icon counts as not null.
QIcon deferredIcon(std::function<QIcon()> make);

// STYLE, with its standard icons deferred: Qt asks the style for some as it makes a control
// (the menu bar its extension button's icon), long before any of them is shown, if ever.
// Takes STYLE over; everything else is STYLE's own.
QStyle *withDeferredIcons(QStyle *style);

} // namespace desktop
