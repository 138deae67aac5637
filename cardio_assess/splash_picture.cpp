#include "splash_picture.h"

#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

std::optional<QImage> readSplashPicture(const QString &path)
{
    QImageReader reader(path, "bmp");
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size(); // from the header alone, before anything is allocated
    if (!size.isValid() || size.width() > largestSplashSide || size.height() > largestSplashSide)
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
    for (const QPointF &point : {QPointF(150, baseline), QPointF(170, baseline - 15), QPointF(185, baseline + 10),
                                 QPointF(205, baseline - 80), QPointF(225, baseline + 35), QPointF(240, baseline),
                                 QPointF(400, baseline)})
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
