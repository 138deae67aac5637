#pragma once

#include <QIcon>
#include <QString>

namespace desktop
{

// The program's icon for its windows and the task bar, from PNGs built into the program
// (":/icons/PROGRAM-SIZE.png"); each size is read only when first drawn.
QIcon windowIcon(const QString &program);

} // namespace desktop
