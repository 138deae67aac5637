#include "desktop/banded_painting.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QTest>

// Painting an area in parts must give the pixels of painting it whole: every pixel in exactly
// one part (a light colour drawn twice would darken), the painter's own clip kept, lines just
// outside the area still drawn, and a gradient computed along whole rows, or copied from its
// top row.
class TestBandedPainting : public QObject
{
    Q_OBJECT

private slots:
    void partsPaintAsTheWhole_data();
    void partsPaintAsTheWhole();
    void rowsCopiedAsTheWholeRow_data();
    void rowsCopiedAsTheWholeRow();
};

namespace
{

using Painting = void (*)(QPainter &, const QRect &, const std::function<void()> &);
using Drawing = void (*)(QPainter &, const QRect &);

void paintWhole(QPainter &, const QRect &, const std::function<void()> &paint)
{
    paint();
}

// A frame as a style draws one: a fill, an outline and a light inner line, a faint shadow
// under the area and a point on its corner.
void drawFrame(QPainter &painter, const QRect &area)
{
    painter.fillRect(area.adjusted(0, 0, -1, -1), QColor(239, 239, 239));
    painter.setPen(QColor(0, 0, 0, 15));
    painter.drawLine(area.bottomLeft() + QPoint(1, 1), area.bottomRight() + QPoint(-1, 1));
    painter.setPen(QColor(160, 160, 160));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.setPen(QColor(255, 255, 255, 30));
    painter.drawRect(area.adjusted(1, 1, -2, -2));
    painter.drawPoint(area.topLeft());
}

// Across, to a translucent end, over an area that does not end on whole pixels.
QLinearGradient gradient()
{
    QLinearGradient gradient(0, 0, 1, 0);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, QColor(192, 192, 192));
    gradient.setColorAt(1, QColor(232, 232, 232, 200));
    return gradient;
}

QRectF gradientArea(const QRect &area)
{
    return QRectF(area).adjusted(0.5, 0.25, -0.5, 0);
}

void drawGradient(QPainter &painter, const QRect &area)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient());
    painter.drawRect(gradientArea(area));
}

// The gradient's rows copied from its top one, in place of drawing it.
void paintGradientRowsAlike(QPainter &painter, const QRect &area, const std::function<void()> &)
{
    desktop::paintRowsAlike(painter, gradientArea(area), gradient());
}

// What a clipped painter leaves out: a hole across the area's top edge.
QRect clipHole(const QRect &area)
{
    return QRect(area.center().x() - 20, area.top() - 5, 40, 60);
}

const QColor ground(90, 140, 200);

QImage painted(Painting painting, Drawing draw, const QRect &area, bool clipped, double scale)
{
    QImage image(480, 420, QImage::Format_ARGB32_Premultiplied);
    image.fill(ground);
    QPainter painter(&image);
    painter.scale(scale, scale);
    if (clipped)
        painter.setClipRegion(QRegion(image.rect()) - QRegion(clipHole(area)));
    painting(painter, area, [&] { draw(painter, area); });
    return image;
}

} // namespace

void TestBandedPainting::partsPaintAsTheWhole_data()
{
    QTest::addColumn<Painting>("painting");
    QTest::addColumn<Drawing>("draw");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("clipped");
    QTest::addColumn<double>("scale");

    const struct {
        const char *name;
        QRect area;
    } areas[] = {
        { "large", QRect(20, 30, 428, 366) },
        { "two strips high", QRect(20, 30, 200, 16) },
        { "too low for strips", QRect(20, 30, 200, 15) },
        { "narrower than a column", QRect(20, 30, 40, 200) },
        { "whole columns and bands", QRect(20, 30, 2 * 80, 2 * 8 + 2 * 80) },
        { "odd sizes", QRect(7, 9, 131, 97) },
    };
    for (const auto &area : areas) {
        for (bool clipped : { false, true }) {
            const QByteArray clip = clipped ? ", clipped" : "";
            QTest::addRow("outline, %s%s", area.name, clip.constData())
                << Painting(desktop::paintOutlineInParts) << Drawing(drawFrame) << area.area << clipped << 1.0;
            QTest::addRow("gradient, %s%s", area.name, clip.constData())
                << Painting(desktop::paintFillInBands) << Drawing(drawGradient) << area.area << clipped << 1.0;
        }
    }
    // A screen of 125 % pixels per point, where the parts' edges fall between pixels.
    QTest::newRow("outline, scaled") << Painting(desktop::paintOutlineInParts) << Drawing(drawFrame)
                                     << QRect(7, 9, 131, 97) << false << 1.25;
    QTest::newRow("gradient, scaled") << Painting(desktop::paintFillInBands) << Drawing(drawGradient)
                                      << QRect(7, 9, 131, 97) << false << 1.25;
    QTest::newRow("gradient rows, scaled")
        << Painting(paintGradientRowsAlike) << Drawing(drawGradient) << QRect(7, 9, 131, 97) << false << 1.25;
}

void TestBandedPainting::partsPaintAsTheWhole()
{
    QFETCH(Painting, painting);
    QFETCH(Drawing, draw);
    QFETCH(QRect, area);
    QFETCH(bool, clipped);
    QFETCH(double, scale);

    const QImage whole = painted(paintWhole, draw, area, clipped, scale);
    const QImage inParts = painted(painting, draw, area, clipped, scale);
    QCOMPARE(inParts, whole);
}

void TestBandedPainting::rowsCopiedAsTheWholeRow_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("clipped");
    QTest::addColumn<double>("scale");

    for (bool clipped : { false, true }) {
        const QByteArray clip = clipped ? ", clipped" : "";
        QTest::addRow("large%s", clip.constData()) << QRect(20, 30, 428, 366) << clipped << 1.0;
        QTest::addRow("one row%s", clip.constData()) << QRect(20, 30, 200, 1) << clipped << 1.0;
        QTest::addRow("odd sizes%s", clip.constData()) << QRect(7, 9, 131, 97) << clipped << 1.0;
    }
    // Drawn as a gradient: where the parts' edges fall between pixels, and when moved.
    QTest::newRow("scaled") << QRect(7, 9, 131, 97) << false << 1.25;
}

// Every row as the gradient's whole row. (Drawn directly, a gradient cut by a clip starts
// afresh after the cut, a step apart; copied rows are the same on either side of it.)
void TestBandedPainting::rowsCopiedAsTheWholeRow()
{
    QFETCH(QRect, area);
    QFETCH(bool, clipped);
    QFETCH(double, scale);

    QImage expected = painted(paintWhole, drawGradient, area, false, scale);
    if (clipped) {
        QPainter painter(&expected);
        painter.fillRect(clipHole(area), ground);
    }
    QCOMPARE(painted(paintGradientRowsAlike, drawGradient, area, clipped, scale), expected);
}

QTEST_MAIN(TestBandedPainting)
#include "test_banded_painting.moc"
