#include "membership_chart.h"
#include "membership_chart_layout.h"

#include <QImage>
#include <QLocale>
#include <QTest>

#include <cmath>

// The membership chart is drawn as a box in depth behind its axes; the room for the depth
// is found by laying the chart out until the depth no longer changes. Whatever the size
// and font, the box has to end up inside the chart with the depth it is drawn for, and the
// chart has to look as it always has: the plot areas and pictures below were taken from
// the chart as drawn before it drew itself.
class TestMembershipChart : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void boxFitsTheChart_data();
    void boxFitsTheChart();
    void picture_data();
    void picture();
    void staleBarsAreGrey();
};

namespace
{

QStringList shownLabels(const QList<MembershipChartLayout::Label> &labels)
{
    QStringList shown;
    for (const MembershipChartLayout::Label &label : labels) {
        if (label.shown)
            shown.append(label.text);
    }
    return shown;
}

QString rectText(const QRectF &rect)
{
    const auto number = [](double value) { return QString::number(value, 'g', 12); };
    return QStringList { number(rect.left()), number(rect.top()), number(rect.right()), number(rect.bottom()) }.join(
        u',');
}

// The font of the window at 96 dots per inch, and 25 % larger (120 dots per inch without
// scaling), where the style's layout margins grow with it.
QFont windowFont(int pixelSize)
{
    QFont font;
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

void TestMembershipChart::layout_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<int>("layoutMargin");
    QTest::addColumn<QString>("plotArea"); // left,top,right,bottom
    QTest::addColumn<int>("depthShift");
    QTest::addColumn<QString>("shownMembershipLabels");

    const QFont normal = windowFont(12);
    const QFont larger = windowFont(15);
    const QString all = QStringLiteral("0,00 0,10 0,20 0,30 0,40 0,50 0,60 0,70 0,80 0,90 1,00");
    const QString everySecond = QStringLiteral("0,00 0,20 0,40 0,60 0,80 1,00");
    QTest::newRow("main window") << QSizeF(400, 290) << normal << 9 << "63.6875,51,353.28125,220" << 26 << all;
    QTest::newRow("main window, font 25 % larger")
        << QSizeF(443, 290) << larger << 11 << "72.359375,56,394.8515625,210" << 28 << everySecond;
    QTest::newRow("small") << QSizeF(240, 180) << normal << 9 << "63.6875,40,204.28125,110" << 12
                           << "0,00 0,30 0,60 0,90";
    QTest::newRow("wide and low") << QSizeF(700, 220) << normal << 9 << "63.6875,70,629.28125,150" << 50 << everySecond;
    QTest::newRow("narrow and tall") << QSizeF(260, 500) << normal << 9 << "63.6875,42,224.28125,430" << 14 << all;
}

void TestMembershipChart::layout()
{
    QFETCH(QSizeF, size);
    QFETCH(QFont, font);
    QFETCH(int, layoutMargin);
    QFETCH(QString, plotArea);
    QFETCH(int, depthShift);
    QFETCH(QString, shownMembershipLabels);

    const MembershipChartLayout layout = layOutMembershipChart(size, font, layoutMargin, QLocale());
    QCOMPARE(rectText(layout.plotArea), plotArea);
    QCOMPARE(layout.depthShift, depthShift);
    QCOMPARE(shownLabels(layout.membershipLabels).join(u' '), shownMembershipLabels);
    QCOMPARE(shownLabels(layout.classLabels).join(u' '), QStringLiteral("1 2 3 4"));
    // Pixels and axis values map onto each other at the plot's corners.
    QCOMPARE(layout.positionOf(QPointF(0.5, 0)), layout.plotArea.bottomLeft());
    QCOMPARE(layout.positionOf(QPointF(4.5, 1)), layout.plotArea.topRight());
}

void TestMembershipChart::boxFitsTheChart_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("fontScale");
    QTest::addColumn<bool>("everyLabelFits"); // the eleven membership labels, 0 to 1, with room for them

    QTest::newRow("main window") << QSize(400, 290) << 1.0 << true;
    QTest::newRow("main window, font 25 % larger") << QSize(400, 290) << 1.25 << false;
    QTest::newRow("small") << QSize(240, 180) << 1.0 << false;
    QTest::newRow("wide and low") << QSize(700, 220) << 1.0 << false;
    QTest::newRow("narrow and tall") << QSize(260, 500) << 1.0 << true;
}

void TestMembershipChart::boxFitsTheChart()
{
    QFETCH(QSize, size);
    QFETCH(double, fontScale);
    QFETCH(bool, everyLabelFits);

    MembershipChart view;
    QFont font = view.font();
    font.setPointSizeF(font.pointSizeF() * fontScale);
    view.setFont(font);
    view.resize(size);
    view.showMemberships({ 0, 0, 0.25, 0.75 });
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const int shift = view.depthShift();
    QVERIFY(shift > 0);

    const QRectF front = view.plotArea();
    const QRectF back = front.translated(shift, -shift);
    // A quarter of the front's width deep, receding at 45 degrees at half length.
    QVERIFY2(std::abs(shift - front.width() / 4 / 2 / std::sqrt(2.0)) <= 1,
        qPrintable(QStringLiteral("shift %1 for a front %2 wide").arg(shift).arg(front.width())));
    // The box stays inside the margins a flat chart keeps.
    const QRectF inside = QRectF(view.rect()).adjusted(20, 20, -20, -20);
    QVERIFY2(inside.contains(back.united(front)),
        qPrintable(QStringLiteral("box %1,%2 %3x%4 outside %5x%6")
                       .arg(front.left())
                       .arg(back.top())
                       .arg(back.right() - front.left())
                       .arg(front.bottom() - back.top())
                       .arg(inside.width())
                       .arg(inside.height())));

    if (everyLabelFits)
        QCOMPARE(view.shownMembershipLabels().size(), 11);

    // Another size lays the chart out again.
    view.resize(size + QSize(100, 0));
    QTRY_VERIFY(view.depthShift() > shift);
}

void TestMembershipChart::picture_data()
{
    QTest::addColumn<QSize>("size");

    QTest::newRow("main window") << QSize(400, 290);
    QTest::newRow("small, labels left out") << QSize(240, 180);
    QTest::newRow("wide and low, bar over the top") << QSize(700, 220);
}

// The worked example's bars, pixel for pixel as the chart has always drawn them.
void TestMembershipChart::picture()
{
    QFETCH(QSize, size);

    MembershipChart view;
    view.resize(size);
    view.showMemberships({ 0.031, 0.969, 0, 0 });
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QImage drawn = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString file
        = QStringLiteral(PICTURES_DIR "/membership-chart-%1x%2.png").arg(size.width()).arg(size.height());
    const QImage expected = QImage(file).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!expected.isNull(), qPrintable(file));
    QCOMPARE(drawn.size(), expected.size());
    int differing = 0;
    QRect where;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixel(x, y) != expected.pixel(x, y)) {
                ++differing;
                where |= QRect(x, y, 1, 1);
            }
        }
    }
    QVERIFY2(differing == 0,
        qPrintable(QStringLiteral("%1 pixels differ within %2,%3 %4x%5")
                       .arg(differing)
                       .arg(where.x())
                       .arg(where.y())
                       .arg(where.width())
                       .arg(where.height())));
}

// Stale bars show no green, current ones do; the rest of the chart is the same.
void TestMembershipChart::staleBarsAreGrey()
{
    MembershipChart view;
    view.resize(400, 290);
    view.showMemberships({ 0.031, 0.969, 0, 0 });
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const auto greenPixels = [&view] {
        const QImage drawn = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        int green = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor colour = drawn.pixelColor(x, y);
                green += colour.green() > colour.red() + 40 && colour.green() > colour.blue() + 40 ? 1 : 0;
            }
        }
        return green;
    };
    QVERIFY(greenPixels() > 1000);
    view.setStale(true);
    QCOMPARE(greenPixels(), 0);
    view.setStale(false);
    QVERIFY(greenPixels() > 1000);
}

QTEST_MAIN(TestMembershipChart)
#include "test_cardio_membership_chart.moc"
