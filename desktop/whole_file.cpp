#include "desktop/whole_file.h"

#include <QBuffer>
#include <QPdfWriter>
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

bool writeWholePdf(const QString &file, const std::function<bool(QPdfWriter &)> &paint)
{
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer); // ends the document when it goes
        if (!paint(writer))
            return false;
    }
    return writeWholeFile(file, pdf);
}

} // namespace desktop
