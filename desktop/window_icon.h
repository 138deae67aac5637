#pragma once

#include <QIcon>
#include <QString>

namespace desktop
{

// The program's icon for its windows and the task bar, from PNGs built into the program
// (":/icons/PROGRAM-SIZE.png"), read as PNGs (see pngIcon).
QIcon windowIcon(const QString &program);

} // namespace desktop
