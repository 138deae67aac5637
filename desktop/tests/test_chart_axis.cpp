#include "desktop/chart_axis.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(desktop::LabelPlacement)

// The value axis: where its labels' boxes lie on a screen and on a page, and which labels it
// leaves out. The heights are given in label boxes and pixels, so any font serves.
class TestChartAxis : public QObject
{
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
    void leftOut_data();
    void leftOut();
};

namespace
{

constexpr double padding = 3.5;

QFontMetricsF axisMetrics()
{
    return QFontMetricsF(QFont());
}

} // namespace

void TestChartAxis::placement_data()
{
    QTest::addColumn<desktop::LabelPlacement>("placement");
    QTest::addColumn<double>("axisX");
    QTest::addColumn<double>("at");

    QTest::newRow("screen, whole") << desktop::LabelPlacement::WholePixels << 60.0 << 100.0;
    QTest::newRow("screen, between pixels") << desktop::LabelPlacement::WholePixels << 60.37 << 100.61;
    QTest::newRow("page, whole") << desktop::LabelPlacement::Exact << 60.0 << 100.0;
    QTest::newRow("page, between dots") << desktop::LabelPlacement::Exact << 60.37 << 100.61;
}

// On a screen a box lies on whole pixels, at most half a pixel from where it falls; on a page
// it ends exactly PADDING left of the axis and is centred exactly on its height.
void TestChartAxis::placement()
{
    QFETCH(desktop::LabelPlacement, placement);
    QFETCH(double, axisX);
    QFETCH(double, at);

    const QFontMetricsF metrics = axisMetrics();
    const QString text = QStringLiteral("0,8");
    const QList<desktop::ChartLabel> labels
        = desktop::valueAxisLabels(metrics, { text }, { at }, axisX, padding, 0, 200, placement);
    QCOMPARE(labels.size(), 1);
    const desktop::ChartLabel &label = labels.front();
    QVERIFY(label.shown);
    QCOMPARE(label.text, text);
    QCOMPARE(label.box.size(), desktop::chartTextBox(metrics, text));

    const QPointF falls(axisX - padding - label.box.width(), at - label.box.height() / 2);
    if (placement == desktop::LabelPlacement::Exact) {
        QCOMPARE(label.box.topLeft(), falls);
        QCOMPARE(label.box.right(), axisX - padding);
        QCOMPARE(label.box.center().y(), at);
    } else {
        QCOMPARE(label.box.left(), std::round(label.box.left()));
        QCOMPARE(label.box.top(), std::round(label.box.top()));
        QVERIFY2(std::abs(label.box.left() - falls.x()) <= 0.5, qPrintable(QString::number(falls.x())));
        QVERIFY2(std::abs(label.box.top() - falls.y()) <= 0.5, qPrintable(QString::number(falls.y())));
    }
}

void TestChartAxis::leftOut_data()
{
    // Each label's box top, from the bottom up: BASE less as many boxes as BOXES says, plus PIXELS.
    QTest::addColumn<double>("base");
    QTest::addColumn<QList<double>>("boxes");
    QTest::addColumn<QList<double>>("pixels");
    QTest::addColumn<QList<bool>>("shown");

    QTest::newRow("touching the label below")
        << 100.0 << QList<double> { 0, 1 } << QList<double> { 0, 0 } << QList<bool> { true, true };
    QTest::newRow("reaching onto the label below")
        << 100.0 << QList<double> { 0, 1 } << QList<double> { 0, 0.5 } << QList<bool> { true, false };
    QTest::newRow("the next measured against the last shown")
        << 100.0 << QList<double> { 0, 1, 2 } << QList<double> { 0, 0.5, 0 } << QList<bool> { true, false, true };
    QTest::newRow("a pixel above the top") << 9.0 << QList<double> { 0 } << QList<double> { 0 } << QList<bool> { true };
    QTest::newRow("more than a pixel above the top")
        << 8.5 << QList<double> { 0 } << QList<double> { 0 } << QList<bool> { false };
    QTest::newRow("ending on the bottom")
        << 300.0 << QList<double> { 1 } << QList<double> { 0 } << QList<bool> { true };
    QTest::newRow("reaching below the bottom")
        << 300.0 << QList<double> { 1 } << QList<double> { 0.5 } << QList<bool> { false };
}

// The rules are the same on a page as on a screen; exact placement keeps the heights as given.
void TestChartAxis::leftOut()
{
    QFETCH(double, base);
    QFETCH(QList<double>, boxes);
    QFETCH(QList<double>, pixels);
    QFETCH(QList<bool>, shown);

    const QFontMetricsF metrics = axisMetrics();
    const QString text = QStringLiteral("0");
    const double height = desktop::chartTextBox(metrics, text).height();
    QStringList texts;
    QList<double> at;
    for (qsizetype k = 0; k < boxes.size(); ++k) {
        texts << text;
        at << base - boxes[k] * height + pixels[k] + height / 2;
    }
    const QList<desktop::ChartLabel> labels
        = desktop::valueAxisLabels(metrics, texts, at, 60, padding, 10, 300, desktop::LabelPlacement::Exact);
    QList<bool> actual;
    for (const desktop::ChartLabel &label : labels)
        actual << label.shown;
    QCOMPARE(actual, shown);
}

QTEST_MAIN(TestChartAxis)
#include "test_chart_axis.moc"
