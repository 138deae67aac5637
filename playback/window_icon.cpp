/*
 * Builds a program's window icon from its 16, 32, 64 and 128 pixel PNGs, handed to deferredIcon to
 * load.
 */
#include "playback/window_icon.h"

#include "playback/deferred_icon.h"

namespace desktop
{

QIcon windowIcon(const QString &program)
{
    return deferredIcon([program] {
        QIcon icon;
        for (const int size : { 16, 32, 64, 128 })
            icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(program).arg(size), QSize(size, size));
        return icon;
    });
}

} // namespace desktop
