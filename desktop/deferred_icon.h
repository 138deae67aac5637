#pragma once

#include <QIcon>

#include <functional>

namespace desktop
{

// An icon made by MAKE the first time it is drawn, measured or asked for its sizes. Qt reads
// and decodes every file of an icon as soon as it is added, and probes its image plugins for
// the first; an icon on a hidden page, or one the platform never shows, then costs start-up
// time for nothing. Until then the icon counts as not null.
QIcon deferredIcon(std::function<QIcon()> make);

} // namespace desktop
