// Writes the splash picture files that the start scenarios put beside the program: a
// large good bitmap and every broken variant, into the folder given.

#include "bitmap_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace
{

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: make_splash_pictures FOLDER\n", stderr);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool written = write(folder.filePath(QStringLiteral("large.bmp")), savedBitmap(QSize(4096, 4096)));
    for (const QString &name : brokenBitmapNames())
        written = write(folder.filePath(name + QStringLiteral(".bmp")), brokenBitmap(name)) && written;
    return written ? 0 : 1;
}
