#include "playback/banded_painting.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

// Painting an area in parts must give the pixels of painting it whole: every pixel in exactly
// one part (a light colour drawn twice would darken), the painter's own clip kept, lines just
// outside the area still drawn, and a gradient computed along whole rows. A style that draws
// in parts draws as the style it stands for.
class TestBandedPainting : public QObject
{
    Q_OBJECT

private slots:
    void partsPaintAsTheWhole_data();
    void partsPaintAsTheWhole();
    void styleDrawsAsItsBase_data();
    void styleDrawsAsItsBase();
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

void drawGradient(QPainter &painter, const QRect &area)
{
    QLinearGradient gradient(0, 0, 1, 0);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, QColor(192, 192, 192));
    gradient.setColorAt(1, QColor(232, 232, 232, 200));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRect(QRectF(area).adjusted(0.5, 0.25, -0.5, 0));
}

QImage painted(Painting painting, Drawing draw, const QRect &area, bool clipped, double scale)
{
    QImage image(480, 420, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(90, 140, 200));
    QPainter painter(&image);
    painter.scale(scale, scale);
    if (clipped)
        painter.setClipRegion(QRegion(image.rect()) - QRegion(area.center().x() - 20, area.top() - 5, 40, 60));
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

void TestBandedPainting::styleDrawsAsItsBase_data()
{
    QTest::addColumn<QRect>("rect");

    QTest::newRow("tab page frame") << QRect(20, 20, 428, 366);
    QTest::newRow("low tab page frame") << QRect(20, 20, 300, 12);
}

void TestBandedPainting::styleDrawsAsItsBase()
{
    QFETCH(QRect, rect);

    const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
    const std::unique_ptr<QStyle> banded(desktop::withBandedPainting(QStyleFactory::create(QStringLiteral("Fusion"))));
    QStyleOptionTabWidgetFrame frame;
    frame.rect = rect;
    frame.palette = QApplication::palette();
    frame.state = QStyle::State_Enabled;
    const auto drawnBy = [&](const QStyle &style) {
        QImage image(rect.size() + QSize(40, 40), QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(90, 140, 200));
        QPainter painter(&image);
        style.drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, nullptr);
        return image;
    };
    QCOMPARE(drawnBy(*banded), drawnBy(*base));
}

QTEST_MAIN(TestBandedPainting)
#include "test_banded_painting.moc"
