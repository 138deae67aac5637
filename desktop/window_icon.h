#pragma once

#include <QIcon>
#include <QString>

namespace desktop
{

// The program's icon for its windows and the task bar, from PNGs built into the program
// (":/icons/PROGRAM-SIZE.png"), each read when first drawn (see pngIcon).
QIcon windowIcon(const QString &program);

} // namespace desktop
