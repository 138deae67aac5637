#include "splash_picture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Closes a file descriptor on every way out.
class Descriptor
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// The fields of a bitmap's file header and information header that decide whether the
// rest of the file can be what they say.
struct BitmapHeader {
    std::uint32_t fileSize = 0;
    std::uint32_t pixelsAt = 0;
    std::uint32_t infoSize = 0;
    std::int64_t width = 0;
    std::int64_t height = 0; // negative: rows from the top down
    int planes = 0;
    int bitsPerPixel = 0;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
};

constexpr int fileHeaderSize = 14;
constexpr std::uint32_t uncompressed = 0, runLength8 = 1, runLength4 = 2, bitFields = 3;

std::uint32_t littleEndian32(const QByteArray &bytes, qsizetype offset)
{
    return qFromLittleEndian<std::uint32_t>(bytes.constData() + offset);
}

int littleEndian16(const QByteArray &bytes, qsizetype offset)
{
    return qFromLittleEndian<std::uint16_t>(bytes.constData() + offset);
}

std::optional<BitmapHeader> bitmapHeader(const QByteArray &bytes)
{
    // Only the Windows information headers (40 bytes and the later, longer ones): the old
    // 12-byte core header is no splash of this program's.
    constexpr qsizetype infoHeaderEnd = fileHeaderSize + 40;
    if (bytes.size() < infoHeaderEnd || !bytes.startsWith("BM"))
        return std::nullopt;
    BitmapHeader header;
    header.fileSize = littleEndian32(bytes, 2);
    header.pixelsAt = littleEndian32(bytes, 10);
    header.infoSize = littleEndian32(bytes, 14);
    header.width = qint32(littleEndian32(bytes, 18));
    header.height = qint32(littleEndian32(bytes, 22));
    header.planes = littleEndian16(bytes, 26);
    header.bitsPerPixel = littleEndian16(bytes, 28);
    header.compression = littleEndian32(bytes, 30);
    header.coloursUsed = littleEndian32(bytes, 46);
    if (header.infoSize < 40 || header.infoSize > 1024)
        return std::nullopt;
    return header;
}

// True when every byte of run-length coded pixels lies within the file and the data ends
// with its end mark (or with its last row), as a complete picture's does.
bool runLengthDataComplete(const QByteArray &bytes, const BitmapHeader &header)
{
    const auto at = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const std::int64_t rows = std::abs(header.height);
    std::int64_t rowsEnded = 0;
    qsizetype pos = header.pixelsAt;
    while (pos + 2 <= bytes.size()) {
        const int count = at(pos), code = at(pos + 1);
        pos += 2;
        if (count != 0)
            continue; // a run of one colour
        if (code == 1)
            return true; // end of the picture
        if (code == 0) {
            if (++rowsEnded == rows)
                return true;
        } else if (code == 2) {
            pos += 2; // a jump: its two offsets
        } else {
            // Pixels written out one by one, padded to a whole 16-bit word.
            const qsizetype dataBytes = header.compression == runLength8 ? code : (code + 1) / 2;
            pos += (dataBytes + 1) / 2 * 2;
        }
    }
    return false;
}

// The toolkit's bitmap reader draws some broken files (masks of zero, pixels that begin
// inside the header, data cut short) as a black or partial picture instead of refusing
// them; the splash wants a whole picture or none.
bool headerAddsUp(const QByteArray &bytes, const BitmapHeader &header)
{
    if (header.fileSize > std::uint64_t(bytes.size()))
        return false;
    if (header.planes != 1 || header.width <= 0 || header.height == 0)
        return false;
    if (header.width > largestSplashSide || std::abs(header.height) > largestSplashSide)
        return false;

    const int bits = header.bitsPerPixel;
    std::uint64_t headersEnd = fileHeaderSize + std::uint64_t(header.infoSize);
    switch (header.compression) {
    case uncompressed:
        if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
            return false;
        break;
    case runLength8:
    case runLength4:
        if (bits != (header.compression == runLength8 ? 8 : 4) || header.height < 0)
            return false;
        break;
    case bitFields: {
        if (bits != 16 && bits != 32)
            return false;
        // The three masks lie 40 bytes into the information header, after its end when
        // the header is the short one (or a non-standard one shorter than the masks'
        // end): all twelve bytes must be in the file before they are read.
        headersEnd = std::max<std::uint64_t>(headersEnd, fileHeaderSize + 40 + 12);
        if (headersEnd > std::uint64_t(bytes.size()))
            return false;
        for (int mask = 0; mask < 3; ++mask) {
            if (littleEndian32(bytes, fileHeaderSize + 40 + 4 * mask) == 0)
                return false;
        }
        break;
    }
    default:
        return false;
    }
    if (bits <= 8) {
        const std::uint64_t paletteMost = std::uint64_t(1) << bits;
        if (header.coloursUsed > paletteMost)
            return false;
        headersEnd += 4 * (header.coloursUsed ? header.coloursUsed : paletteMost);
    }
    if (header.pixelsAt < headersEnd || header.pixelsAt > std::uint64_t(bytes.size()))
        return false;

    if (header.compression == runLength8 || header.compression == runLength4)
        return runLengthDataComplete(bytes, header);
    const std::int64_t rowBytes = (header.width * bits + 31) / 32 * 4;
    return std::int64_t(header.pixelsAt) + rowBytes * std::abs(header.height) <= bytes.size();
}

// True unless a pixel of a picture with a palette names a colour beyond it: the reader keeps
// such pixels, and the toolkit's conversions read past the palette's end for them.
bool coloursInPalette(const QImage &picture)
{
    const int colours = picture.colorCount();
    if (colours == 0)
        return true;
    if (picture.format() == QImage::Format_Indexed8) {
        for (int y = 0; y < picture.height(); ++y) {
            const uchar *row = picture.constScanLine(y);
            if (std::any_of(row, row + picture.width(), [colours](uchar index) { return index >= colours; }))
                return false;
        }
        return true;
    }
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelIndex(x, y) >= colours)
                return false;
        }
    }
    return true;
}

} // namespace

std::optional<QByteArray> readSplashFile(const QString &path)
{
    // The type is checked before opening: a device such as /dev/zero would never end, and
    // opening some devices has effects of its own.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > largestSplashFile)
        return std::nullopt;
    // Non-blocking, so that a pipe put in the file's place after the check cannot hold
    // the start; the descriptor is checked once more for what it really is.
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {
    };
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)
        || status.st_size > largestSplashFile)
        return std::nullopt;

    QByteArray bytes(qsizetype(status.st_size) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled <= largestSplashFile) {
        if (filled == bytes.size())
            bytes.resize(std::min<qsizetype>(bytes.size() * 2, largestSplashFile + 1));
        const ssize_t got = ::read(file.get(), bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0) {
            bytes.truncate(filled);
            return bytes;
        }
        filled += got;
    }
    return std::nullopt; // grew beyond the limit while it was read
}

std::optional<QImage> decodeSplashPicture(const QByteArray &bytes, QSize bounds)
{
    const std::optional<BitmapHeader> header = bitmapHeader(bytes);
    if (!header || !headerAddsUp(bytes, *header))
        return std::nullopt;

    QByteArray data = bytes; // shares, does not copy
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setDecideFormatFromContent(false);
    // The reader gives a picture stored from the top down a negative height.
    const QSize size(int(header->width), int(std::abs(header->height)));
    const QSize read = reader.size();
    if (read.width() != size.width() || std::abs(read.height()) != size.height())
        return std::nullopt;
    QImage picture;
    if (!reader.read(&picture) || picture.isNull() || picture.size() != size || !coloursInPalette(picture))
        return std::nullopt;
    if (bounds.isValid() && (size.width() > bounds.width() || size.height() > bounds.height())) {
        const QSize shown = size.scaled(bounds, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        picture = picture.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return picture;
}

std::optional<QImage> readSplashPicture(const QString &path, QSize bounds)
{
    const std::optional<QByteArray> bytes = readSplashFile(path);
    if (!bytes)
        return std::nullopt;
    return decodeSplashPicture(*bytes, bounds);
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
