#include "desktop/whole_file.h"

#include <QSaveFile>

namespace desktop
{

bool writeWholeFile(const QString &file, const std::function<bool(QIODevice &)> &write)
{
    // Unbuffered: a disk that fills up midway shows as fewer bytes written. A buffered
    // QSaveFile would flush them only when committed, and commit a file cut short.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        || !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || !write(out)) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

bool writeWholeFile(const QString &file, const QByteArray &data)
{
    return writeWholeFile(file, [&data](QIODevice &out) { return out.write(data) == data.size(); });
}

} // namespace desktop
