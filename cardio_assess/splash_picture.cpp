#include "splash_picture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include <cstdint>
#include <cstdlib>

namespace
{

// Enough for the largest picture accepted, with its headers and palette.
constexpr qint64 largestSplashFile = qint64(largestSplashSide) * largestSplashSide * 4 + 65536;

std::uint32_t littleEndian32(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<std::uint32_t>(bytes.constData() + offset);
}

// The bitmap reader of the toolkit shows a truncated file as a partly drawn picture; the
// splash wants all of it. Only uncompressed pixel rows have a size known from the header.
bool pixelRowsComplete(const QByteArray &bytes)
{
    constexpr int infoHeaderEnd = 14 + 40;
    if (bytes.size() < infoHeaderEnd)
        return false;
    const std::uint32_t pixelsAt = littleEndian32(bytes, 10);
    const std::uint32_t infoSize = littleEndian32(bytes, 14);
    if (infoSize < 40)
        return true; // the old core header: left to the reader
    const qint64 width = qint32(littleEndian32(bytes, 18));
    const qint64 height = std::abs(qint64(qint32(littleEndian32(bytes, 22))));
    const int bitsPerPixel = qFromLittleEndian<std::uint16_t>(bytes.constData() + 28);
    const std::uint32_t compression = littleEndian32(bytes, 30);
    constexpr std::uint32_t uncompressed = 0, bitFields = 3;
    if (compression != uncompressed && compression != bitFields)
        return true;
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    return qint64(pixelsAt) + rowBytes * height <= bytes.size();
}

} // namespace

std::optional<QImage> readSplashPicture(const QString &path)
{
    QFile file(path);
    if (file.size() > largestSplashFile || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size(); // from the header alone, before anything is allocated
    if (!size.isValid() || size.width() > largestSplashSide || size.height() > largestSplashSide)
        return std::nullopt;
    if (!pixelRowsComplete(bytes))
        return std::nullopt;

    QImage picture;
    if (!reader.read(&picture) || picture.isNull() || picture.size() != size)
        return std::nullopt;
    return picture;
}

QImage builtInSplashPicture()
{
    QImage picture(420, 240, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, picture.height());
    sky.setColorAt(0, QColor(0, 48, 96));
    sky.setColorAt(1, QColor(0, 128, 160));
    painter.fillRect(picture.rect(), sky);

    // A heart-beat trace across the picture.
    QPainterPath trace;
    const double baseline = 150;
    trace.moveTo(20, baseline);
    for (const QPointF &point : { QPointF(150, baseline), QPointF(170, baseline - 15), QPointF(185, baseline + 10),
             QPointF(205, baseline - 80), QPointF(225, baseline + 35), QPointF(240, baseline), QPointF(400, baseline) })
        trace.lineTo(point);
    painter.setPen(QPen(QColor(0, 255, 0), 3));
    painter.drawPath(trace);

    painter.setPen(Qt::white);
    QFont title(QStringLiteral("Arial"), 28, QFont::Bold);
    painter.setFont(title);
    painter.drawText(QRect(0, 20, picture.width(), 50), Qt::AlignCenter, QStringLiteral("Norvik v4.0"));
    QFont subtitle(QStringLiteral("Arial"), 11);
    painter.setFont(subtitle);
    painter.drawText(QRect(0, 190, picture.width(), 30), Qt::AlignCenter,
        QStringLiteral("Оценка адаптации сердечно-сосудистой системы"));
    return picture;
}
