#include "bitmap_files.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include <cstdint>

namespace
{

void put16(QByteArray &bytes, qsizetype at, std::uint16_t value)
{
    qToLittleEndian(value, bytes.data() + at);
}

void put32(QByteArray &bytes, qsizetype at, std::uint32_t value)
{
    qToLittleEndian(value, bytes.data() + at);
}

// File header and 40-byte information header in front of EXTRA (masks, palette) and PIXELS,
// with every offset and size filled in as a careful writer does.
QByteArray assembled(QSize size, int bits, std::uint32_t compression, const QByteArray &extra, const QByteArray &pixels)
{
    QByteArray bytes(14 + 40, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(bytes, 2, std::uint32_t(bytes.size() + extra.size() + pixels.size()));
    put32(bytes, 10, std::uint32_t(bytes.size() + extra.size()));
    put32(bytes, 14, 40);
    put32(bytes, 18, std::uint32_t(size.width()));
    put32(bytes, 22, std::uint32_t(size.height()));
    put16(bytes, 26, 1);
    put16(bytes, 28, std::uint16_t(bits));
    put32(bytes, 30, compression);
    put32(bytes, 34, std::uint32_t(pixels.size()));
    return bytes + extra + pixels;
}

QByteArray greyPalette()
{
    QByteArray palette;
    for (int i = 0; i < 256; ++i)
        palette += QByteArray(3, char(i)) + '\0';
    return palette;
}

} // namespace

QByteArray savedBitmap(QSize size, const char *format)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(10, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

QByteArray runLengthBitmap(QSize size)
{
    QByteArray pixels;
    for (int row = 0; row < size.height(); ++row) {
        for (int left = size.width(); left > 0; left -= 255) {
            pixels += char(std::min(left, 255)); // a run of that many pixels
            pixels += char(row % 256); // of this colour
        }
        pixels += QByteArray(2, '\0'); // end of the row
    }
    pixels += '\0';
    pixels += '\1'; // end of the picture
    return assembled(size, 8, 1, greyPalette(), pixels);
}

QByteArray bitFieldBitmap(QSize size, bool zeroMasks)
{
    QByteArray masks(12, '\0');
    if (!zeroMasks) {
        put32(masks, 0, 0x00ff0000);
        put32(masks, 4, 0x0000ff00);
        put32(masks, 8, 0x000000ff);
    }
    return assembled(size, 32, 3, masks, QByteArray(size.width() * size.height() * 4, '\x60'));
}

QByteArray bitFieldHeaderOnly(int infoSize)
{
    QByteArray bytes(14 + infoSize, '\1');
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(bytes, 2, std::uint32_t(bytes.size()));
    put32(bytes, 6, 0);
    put32(bytes, 10, std::uint32_t(bytes.size()));
    put32(bytes, 14, std::uint32_t(infoSize));
    if (bytes.size() >= 14 + 40) {
        put32(bytes, 18, 1);
        put32(bytes, 22, 1);
        put16(bytes, 26, 1);
        put16(bytes, 28, 32);
        put32(bytes, 30, 3);
        put32(bytes, 46, 0); // palette size: none
    }
    return bytes;
}

QByteArray coreHeaderBitmap(QSize size)
{
    const int rowBytes = (size.width() * 3 + 3) / 4 * 4;
    QByteArray bytes(14 + 12, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(bytes, 2, std::uint32_t(bytes.size() + rowBytes * size.height()));
    put32(bytes, 10, std::uint32_t(bytes.size()));
    put32(bytes, 14, 12);
    put16(bytes, 18, std::uint16_t(size.width()));
    put16(bytes, 20, std::uint16_t(size.height()));
    put16(bytes, 22, 1);
    put16(bytes, 24, 24);
    return bytes + QByteArray(rowBytes * size.height(), '\x60');
}

QStringList brokenBitmapNames()
{
    return { QStringLiteral("core-header"), QStringLiteral("rle-cut-short"), QStringLiteral("zero-masks"),
        QStringLiteral("pixels-inside-header"), QStringLiteral("shorter-than-header"),
        QStringLiteral("pixels-beyond-palette") };
}

QByteArray brokenBitmap(const QString &name)
{
    const QSize size(40, 30);
    if (name == QLatin1String("core-header"))
        return coreHeaderBitmap(size);
    if (name == QLatin1String("rle-cut-short")) {
        // Cut in the middle of the rows, the sizes in the header made to match the cut.
        QByteArray bytes = runLengthBitmap(size);
        bytes.chop(size.height() * 2);
        put32(bytes, 2, std::uint32_t(bytes.size()));
        put32(bytes, 34, std::uint32_t(bytes.size() - 14 - 40 - 1024));
        return bytes;
    }
    if (name == QLatin1String("zero-masks"))
        return bitFieldBitmap(size, true);
    if (name == QLatin1String("pixels-inside-header")) {
        QByteArray bytes = savedBitmap(size);
        put32(bytes, 10, 20);
        return bytes;
    }
    if (name == QLatin1String("shorter-than-header")) {
        // The last row missing, the file size in the header still the whole one's.
        QByteArray bytes = savedBitmap(size);
        bytes.chop((size.width() * 3 + 3) / 4 * 4);
        return bytes;
    }
    if (name == QLatin1String("pixels-beyond-palette")) {
        // A palette of one colour used, the pixels naming colours after it; taller than the
        // screen, so that it is also shrunk.
        const QSize tall(4, 768);
        QByteArray pixels;
        for (int row = 0; row < tall.height(); ++row)
            pixels += QByteArray(4, char(row % 200 + 1));
        QByteArray bytes = assembled(tall, 8, 0, QByteArray(4, '\0'), pixels);
        put32(bytes, 46, 1);
        return bytes;
    }
    return QByteArray();
}
