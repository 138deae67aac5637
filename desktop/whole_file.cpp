#include "desktop/whole_file.h"

#include <QSaveFile>

namespace desktop
{

bool writeWholeFile(const QString &file, const QByteArray &data)
{
    // Unbuffered and in one write: a disk that fills up midway shows as fewer bytes written.
    // A buffered QSaveFile would flush them only when committed, and commit a file cut short.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (out.write(data) != data.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace desktop
