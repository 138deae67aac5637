/*
 * Paints each button glyph on demand into a transparent, antialiased 16-pixel square and wraps it
 * in an icon; nothing is cached, so each call paints anew.
 */
#include "glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace
{

// The side of both the pixmap and the square that the letters are centred in.
constexpr int side = 16;

void drawLetterInDisc(QPainter &painter, const QColor &disc, const QString &letter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(disc);
    // The disc is inset by one pixel so that its antialiased edge stays inside the pixmap.
    painter.drawEllipse(QRectF(1, 1, side - 2, side - 2));
    QFont font = painter.font();
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, side, side), Qt::AlignCenter, letter);
}

void drawGlyph(QPainter &painter, Glyph kind)
{
    switch (kind) {
    case Glyph::Compute: {
        QPainterPath triangle;
        triangle.moveTo(4, 2);
        triangle.lineTo(14, 8);
        triangle.lineTo(4, 14);
        triangle.closeSubpath();
        painter.fillPath(triangle, QColor(0, 150, 0));
        break;
    }
    case Glyph::Report:
        painter.setPen(QColor(60, 60, 60));
        painter.setBrush(Qt::white);
        // Half-pixel coordinates put the one-pixel outline on pixel centres, so it stays sharp
        // under antialiasing.
        painter.drawRect(QRectF(3.5, 1.5, 9, 13));
        // Three text lines, at y 5, 8 and 11.
        for (int y = 5; y <= 11; y += 3)
            painter.drawLine(QPointF(5.5, y), QPointF(10.5, y));
        break;
    case Glyph::Help:
        drawLetterInDisc(painter, QColor(30, 90, 200), QStringLiteral("?"));
        break;
    case Glyph::About:
        drawLetterInDisc(painter, QColor(30, 90, 200), QStringLiteral("i"));
        break;
    case Glyph::Exit:
        painter.setPen(QPen(QColor(200, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(4, 4), QPointF(12, 12));
        painter.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    case Glyph::Ok: {
        painter.setPen(QPen(QColor(0, 150, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        tick.moveTo(3, 8.5);
        tick.lineTo(6.5, 12);
        tick.lineTo(13, 4);
        painter.drawPath(tick);
        break;
    }
    }
}

} // namespace

QIcon glyph(Glyph kind)
{
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    drawGlyph(painter, kind);
    // Painting ends before the pixmap is handed over, so the icon is built from the finished
    // picture.
    painter.end();
    return QIcon(picture);
}
