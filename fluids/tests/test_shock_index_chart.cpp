/*
 * Tests the layout that places the plot area, axis titles and tick labels for a given widget size,
 * font and margin, and that maps axis values to pixels and back. The expected figures are exact
 * fractions of a pixel. Further slots check that the chart widget lays out again on a resize or
 * font change. They also check that a chart changed after its first drawing matches, image for
 * image, a chart built fresh with the same change.
 */
#include "fluids/shock_index_chart.h"
#include "fluids/shock_index_chart_layout.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QTest>

#include <functional>
#include <memory>

using ChartChange = std::function<void(ShockIndexChart &)>;
// Registers the change type so each row can carry a function that alters a chart.
Q_DECLARE_METATYPE(ChartChange)

// Where the shock-index chart puts its plot, labels and titles for a size and a font, and how
// it turns pixels into axis values. The expected figures are those the chart has always had
// on these machines (DejaVu Sans behind the default "Sans Serif"), the scenarios' plot border
// among them: the default font of 9 pt, and the 25 % larger one that a screen of 120 dpi
// gives, whose layout margin grows from 9 to 11 pixels with it.
class TestShockIndexChart : public QObject
{
    Q_OBJECT

private slots:
    void plotArea_data();
    void plotArea();
    void textsThatDoNotFit_data();
    void textsThatDoNotFit();
    void textsAtTheWindowSize();
    void pixelsAndValues_data();
    void pixelsAndValues();
    void chartLaysOutAgainOnResizeAndFontChange();
    void stillLayerFollowsTheChart_data();
    void stillLayerFollowsTheChart();
};

namespace
{

QFont fontOf(double points)
{
    // Starts from the application font so that only the point size differs between rows.
    QFont font = QApplication::font();
    font.setPointSizeF(points);
    return font;
}

// As scenarios print a plot area.
QString edgesOf(const QRectF &rect)
{
    QStringList edges;
    // Left, top, right and bottom to ten significant digits, which keeps the fractions of a pixel
    // the layout gives.
    for (double edge : { rect.left(), rect.top(), rect.right(), rect.bottom() })
        edges << QString::number(edge, 'g', 10);
    return edges.join(u',');
}

QString shownLabels(const QList<ShockIndexChartLayout::Tick> &ticks)
{
    QStringList shown;
    for (const ShockIndexChartLayout::Tick &tick : ticks) {
        if (tick.label.shown)
            shown << tick.label.text;
    }
    return shown.join(u' ');
}

// The chart's size in the window at the default font.
const QSizeF windowSize(420, 322);

} // namespace

void TestShockIndexChart::plotArea_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<double>("edge");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QString>("plot");

    // At 9 pt the plot's left and top stay at 66.03125 and 21 whatever the size, while right is
    // the width less 26.515625 and bottom the height less 54: 420 by 322 gives 393.484375 and 268.
    QTest::newRow("default font, the window's chart") << 9.0 << 9.0 << windowSize << "66.03125,21,393.484375,268";
    QTest::newRow("default font, least size") << 9.0 << 9.0 << QSizeF(420, 320) << "66.03125,21,393.484375,266";
    QTest::newRow("default font, larger chart") << 9.0 << 9.0 << QSizeF(600, 400) << "66.03125,21,573.484375,346";
    QTest::newRow("larger font, the window's chart")
        << 11.25 << 11.0 << QSizeF(420, 363) << "78.265625,25,388.3671875,299";
    // Compared with the 11 pixel margin row, the 9 pixel margin moves left and top in by 2 and
    // right out by 2; bottom also changes with the different height.
    QTest::newRow("larger font, default margin") << 11.25 << 9.0 << windowSize << "76.265625,23,390.3671875,260";
}

void TestShockIndexChart::plotArea()
{
    QFETCH(double, points);
    QFETCH(double, edge);
    QFETCH(QSizeF, size);
    QFETCH(QString, plot);
    const ShockIndexChartLayout geometry(size, fontOf(points), edge);
    QCOMPARE(edgesOf(geometry.plotArea()), plot);
    // The background is the whole size inset by the margin on each side.
    QCOMPARE(geometry.background(), QRectF(QPointF(0, 0), size).adjusted(edge, edge, -edge, -edge));
}

void TestShockIndexChart::textsThatDoNotFit_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QString>("pressureTitle");
    QTest::addColumn<QString>("heartRateLabels");
    QTest::addColumn<QString>("pressureLabels");

    // At the default font every title and label is whole; larger fonts shorten texts with an
    // ellipsis, and at 14 pt only six of the eleven pressure labels are shown.
    QTest::newRow("default font: everything whole") << 9.0 << windowSize << "АД систолическоех [мм. рт.]"
                                                    << "70 80 90 100 110 120 130 140"
                                                    << "30 40 50 60 70 80 90 100 110 120 130";
    QTest::newRow("larger font, least size: pressure labels too tall for their room")
        << 11.25 << QSizeF(420, 320) << "АД систолическоех [мм...."
        << "70 80 90 100 110 120 130 140"
        << "... ... ... ... ... ... ... ... ... ... ...";
    QTest::newRow("much larger font: wide labels shortened, every other pressure label left out")
        << 14.0 << windowSize << "АД систолическо..."
        << "70 80 90 1... 1... 1... 1... 1..."
        << "... ... ... ... ... ...";
}

void TestShockIndexChart::textsThatDoNotFit()
{
    QFETCH(double, points);
    QFETCH(QSizeF, size);
    QFETCH(QString, pressureTitle);
    QFETCH(QString, heartRateLabels);
    QFETCH(QString, pressureLabels);
    const ShockIndexChartLayout geometry(size, fontOf(points), 9);
    // The heart-rate title stays whole in every row.
    QCOMPARE(geometry.heartRateTitle().text, QStringLiteral("ЧСС [1/мин]"));
    QCOMPARE(geometry.pressureTitle().text, pressureTitle);
    QCOMPARE(shownLabels(geometry.heartRateTicks()), heartRateLabels);
    QCOMPARE(shownLabels(geometry.pressureTicks()), pressureLabels);
}

void TestShockIndexChart::textsAtTheWindowSize()
{
    const ShockIndexChartLayout geometry(windowSize, fontOf(9), 9);
    QVERIFY(geometry.textFont().bold());
    // The axis lines sit on whole pixels: the heart-rate axis on the plot bottom at 268, and the
    // pressure axis at 66, from the left edge of 66.03125.
    QCOMPARE(geometry.heartRateAxisY(), 268.0);
    QCOMPARE(geometry.pressureAxisX(), 66.0);
    // Titles centred on the plot, the upright one in its box before it is turned.
    QCOMPARE(geometry.heartRateTitle().box, QRectF(187.9453125, 291, 83.625, 16));
    // The heart-rate title's middle, 187.9453125 + 41.8125 = 229.7578125, is the plot's horizontal
    // middle; the pressure title's box, 200.375 wide from -77.1875, is centred at 23 across and at
    // 144.5 down, the middle of the plot's 21 to 268.
    QCOMPARE(geometry.pressureTitle().box, QRectF(-77.1875, 136.5, 200.375, 16));
    // Labels centred on their ticks, on whole pixels.
    const QList<ShockIndexChartLayout::Tick> &across = geometry.heartRateTicks();
    QCOMPARE(across.size(), 8);
    // The first label box is 18.6875 wide and centred on the tick at 66.03125, which puts its left
    // at 56.6875, rounded to 57.
    QCOMPARE(across.constFirst().label.box, QRectF(57, 272, 18.6875, 16));
    QCOMPARE(across.constLast().label.box, QRectF(367, 272, 27.03125, 16));
    const QList<ShockIndexChartLayout::Tick> &up = geometry.pressureTicks();
    // Eleven pressure ticks, 30 to 130 in tens, against eight heart-rate ticks from 70 to 140.
    QCOMPARE(up.size(), 11);
    QCOMPARE(up.constFirst().label.box, QRectF(43, 260, 18.6875, 16));
    QCOMPARE(up.constLast().label.box, QRectF(35, 25, 27.03125, 16));
}

void TestShockIndexChart::pixelsAndValues_data()
{
    QTest::addColumn<QPointF>("values");
    QTest::addColumn<QPointF>("position");

    const QRectF plot(QPointF(66.03125, 21), QPointF(393.484375, 268));
    // The lowest values, 70 and 30, sit at the plot's bottom-left corner.
    QTest::newRow("the axes' feet: the plot's bottom left corner") << QPointF(70, 30) << plot.bottomLeft();
    // The ranges reach past the last ticks: 140 lies at 96 % of the width, 130 at 95 % of
    // the height.
    QTest::newRow("the last ticks") << QPointF(140, 130)
                                    << QPointF(plot.left() + 0.96 * plot.width(), plot.bottom() - 0.95 * plot.height());
    QTest::newRow("the plot's top right corner") << QPointF(70 + 70 / 0.96, 30 + 100 / 0.95) << plot.topRight();
    // Heart rate 120 is 50 of the 72.9167 the width spans, 0.685714 of 327.453125 pixels, so
    // 66.03125 + 224.539 = 290.5705; pressure 80 is 0.475 of the 247 pixel height, so 268 -
    // 117.325 = 150.675.
    QTest::newRow("a pick inside") << QPointF(120, 80) << QPointF(290.5705357142857, 150.675);
}

void TestShockIndexChart::pixelsAndValues()
{
    QFETCH(QPointF, values);
    QFETCH(QPointF, position);
    const ShockIndexChartLayout geometry(windowSize, fontOf(9), 9);
    QCOMPARE(geometry.positionOf(values), position);
    QCOMPARE(geometry.valuesAt(position), values);
    // Each mapping must invert the other, and plot coordinates are the same positions measured
    // from the plot's top-left corner.
    QCOMPARE(geometry.plotPointOf(values), position - geometry.plotArea().topLeft());
}

void TestShockIndexChart::chartLaysOutAgainOnResizeAndFontChange()
{
    ShockIndexChart chart;
    chart.setFont(fontOf(9));
    chart.resize(windowSize.toSize());
    // The chart takes its margin from the style's layout margin, so the expected layout uses the
    // same figure.
    const double edge = chart.style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    QCOMPARE(chart.plotArea(), ShockIndexChartLayout(windowSize, fontOf(9), edge).plotArea());
    // Laying out again is checked before showing, after a resize while shown, and after a font
    // change.
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    chart.resize(600, 400);
    QCOMPARE(chart.plotArea(), ShockIndexChartLayout(QSizeF(600, 400), fontOf(9), edge).plotArea());
    chart.setFont(fontOf(11.25));
    QCOMPARE(chart.plotArea(), ShockIndexChartLayout(QSizeF(600, 400), fontOf(11.25), edge).plotArea());
    // After the font change, the axes' feet still map to the new plot's bottom-left corner.
    QCOMPARE(chart.positionOf(QPointF(70, 30)), chart.plotArea().bottomLeft());
}

void TestShockIndexChart::stillLayerFollowsTheChart_data()
{
    QTest::addColumn<ChartChange>("change");

    // Each change touches a different input of the kept layer or of what is drawn over it: the
    // pick and guide lines, the size, the font and the palette.
    QTest::newRow("a pick") << ChartChange([](ShockIndexChart &chart) {
        chart.setPickedPoint(QPointF(100, 100));
        chart.setGuideLines({ { 100, 30 }, { 100, 100 } }, { { 70, 100 }, { 100, 100 } });
    });
    QTest::newRow("the pick moved away") << ChartChange([](ShockIndexChart &chart) {
        chart.setPickedPoint(QPointF(120, 60));
        chart.clearGuideLines();
    });
    QTest::newRow("a larger size") << ChartChange([](ShockIndexChart &chart) { chart.resize(600, 400); });
    QTest::newRow("a larger font") << ChartChange([](ShockIndexChart &chart) { chart.setFont(fontOf(11.25)); });
    QTest::newRow("another palette") << ChartChange([](ShockIndexChart &chart) {
        QPalette palette = chart.palette();
        palette.setColor(QPalette::Window, Qt::darkCyan);
        chart.setPalette(palette);
    });
}

// The background, grid and labels are drawn once and kept; after any change the chart
// shows what a chart made afresh with that change shows.
void TestShockIndexChart::stillLayerFollowsTheChart()
{
    QFETCH(ChartChange, change);
    // Builds a chart at the default font and window size, and applies an optional first change
    // before any drawing.
    const auto made = [](const ChartChange &first) {
        auto chart = std::make_unique<ShockIndexChart>();
        chart->setFont(fontOf(9));
        chart->resize(windowSize.toSize());
        if (first)
            first(*chart);
        return chart;
    };
    const auto picked = [](ShockIndexChart &chart) { chart.setPickedPoint(QPointF(90, 80)); };

    const std::unique_ptr<ShockIndexChart> chart = made(picked);
    // Grabbing once draws the still layer, so the change below must replace it for the two images
    // to match.
    QVERIFY(!chart->grab().isNull());
    change(*chart);
    const QImage shown = chart->grab().toImage();
    // The fresh chart gets the same pick and change but is drawn only after both.
    const std::unique_ptr<ShockIndexChart> fresh = made([&](ShockIndexChart &chart) {
        picked(chart);
        change(chart);
    });
    QCOMPARE(shown, fresh->grab().toImage());
}

QTEST_MAIN(TestShockIndexChart)
#include "test_shock_index_chart.moc"
