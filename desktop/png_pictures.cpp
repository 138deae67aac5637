#include "desktop/png_pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QVector>

namespace desktop
{

namespace
{

QImage readPng(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

struct PngFile {
    QString path;
    // As the name gives it until the file is read, then as read.
    QSize size;
    // The file's picture, once read, as an icon of its own: from the picture chosen on, Qt's
    // engine scales it and draws it disabled or active itself.
    QIcon picture;
};

int area(QSize size)
{
    return size.width() * size.height();
}

class PngFilesIconEngine : public QIconEngine
{
public:
    explicit PngFilesIconEngine(QVector<PngFile> files)
        : m_files(std::move(files))
    {
    }

    // SIZE is in device pixels; Qt's engine chooses by it at every scale alike.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        while (!m_files.isEmpty()) {
            const qsizetype index = chosen(size);
            PngFile &file = m_files[index];
            if (file.picture.isNull() && !read(file)) {
                m_files.removeAt(index);
                continue;
            }
            return file.picture.pixmap(size, 1.0, mode, state);
        }
        return QPixmap();
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal) override
    {
        return pixmap(size, mode, state);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPaintDevice *device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        if (m_files.isEmpty())
            return QSize();
        QSize actual = m_files.at(chosen(size)).size;
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }
    // The files are the icon's normal pictures; the others Qt makes from them.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off) {
            for (const PngFile &file : std::as_const(m_files))
                sizes << file.size;
        }
        return sizes;
    }
    bool isNull() override { return m_files.isEmpty(); }
    QString key() const override { return QStringLiteral("png files"); }
    QIconEngine *clone() const override { return new PngFilesIconEngine(m_files); }

private:
    // The smallest file that covers SIZE, else the largest, by area: Qt's rule, which a
    // file whose picture is smaller than its name says (Qt's own "apply" icon is 15 x 16 in
    // the file named 16) makes choose differently once that file has been read.
    qsizetype chosen(QSize size) const
    {
        const int wanted = area(size);
        qsizetype best = 0;
        for (qsizetype i = 1; i < m_files.size(); ++i) {
            const int a = area(m_files.at(i).size);
            const int b = area(m_files.at(best).size);
            if (a == (std::min(a, b) >= wanted ? std::min(a, b) : std::max(a, b)))
                best = i;
        }
        return best;
    }

    static bool read(PngFile &file)
    {
        const QImage image = readPng(file.path);
        if (image.isNull())
            return false;
        file.picture.addPixmap(QPixmap::fromImage(image));
        file.size = image.size();
        return true;
    }

    QVector<PngFile> m_files;
};

} // namespace

QIcon pngIcon(const QString &pattern, std::initializer_list<int> sizes)
{
    QVector<PngFile> files;
    for (const int size : sizes) {
        const QString path = pattern.arg(size);
        if (!QFile::exists(path))
            return QIcon();
        files.append({ path, QSize(size, size), QIcon() });
    }
    return files.isEmpty() ? QIcon() : QIcon(new PngFilesIconEngine(std::move(files)));
}

QPixmap pngPixmap(const QString &path)
{
    return QPixmap::fromImage(readPng(path));
}

} // namespace desktop
