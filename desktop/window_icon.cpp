/*
 * Builds a program's window icon from its built-in PNGs in four sizes, 16 to 128.
 */
#include "desktop/window_icon.h"

#include "desktop/png_pictures.h"

namespace desktop
{

QIcon windowIcon(const QString &program)
{
    return pngIcon(QStringLiteral(":/icons/") + program + QStringLiteral("-%1.png"), { 16, 32, 64, 128 });
}

} // namespace desktop
