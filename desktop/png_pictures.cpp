/*
 * Reads PNG files with format detection turned off and turns each into a pixmap, joining several
 * sizes into one icon.
 */
#include "desktop/png_pictures.h"

#include <QImageReader>

namespace desktop
{

QIcon pngIcon(const QString &pattern, std::initializer_list<int> sizes)
{
    QIcon icon;
    for (const int size : sizes) {
        const QPixmap picture = pngPixmap(pattern.arg(size));
        // One unreadable size discards the whole icon and gives a null one.
        if (picture.isNull())
            return QIcon();
        icon.addPixmap(picture);
    }
    return icon;
}

QPixmap pngPixmap(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace desktop
