#include "membership_chart.h"

#include <QGraphicsTextItem>
#include <QLocale>
#include <QTest>

#include <cmath>

// The membership chart is drawn as a box in depth behind its axes. The room for the depth
// is found by laying the chart out twice; whatever the size and font, the box has to end
// up inside the chart with the depth it is drawn for.
class TestMembershipChart : public QObject
{
    Q_OBJECT

private slots:
    void boxFitsTheChart_data();
    void boxFitsTheChart();
};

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
    view.chart()->setFont(font);
    view.resize(size);
    view.showMemberships({ 0, 0, 0.25, 0.75 });
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_VERIFY(view.depthShift() > 0);
    // The second layout, with the room made for the depth, must not ask for other room.
    const int shift = view.depthShift();
    QTest::qWait(50);
    QCOMPARE(view.depthShift(), shift);

    const QRectF front = view.chart()->plotArea();
    const QRectF back = front.translated(shift, -shift);
    // A quarter of the front's width deep, receding at 45 degrees at half length.
    QVERIFY2(std::abs(shift - front.width() / 4 / 2 / std::sqrt(2.0)) <= 1,
        qPrintable(QStringLiteral("shift %1 for a front %2 wide").arg(shift).arg(front.width())));
    // The box stays inside the margins a flat chart keeps.
    const QRectF inside = QRectF(QPointF(0, 0), view.chart()->size()).marginsRemoved(QChart().margins());
    QVERIFY2(inside.contains(back.united(front)),
        qPrintable(QStringLiteral("box %1,%2 %3x%4 outside %5x%6")
                       .arg(front.left())
                       .arg(back.top())
                       .arg(back.right() - front.left())
                       .arg(front.bottom() - back.top())
                       .arg(inside.width())
                       .arg(inside.height())));

    if (everyLabelFits) {
        // The chart leaves out a label that would touch the one below it.
        QStringList shown;
        for (const QGraphicsItem *item : view.scene()->items()) {
            if (const auto *text = dynamic_cast<const QGraphicsTextItem *>(item); text && text->isVisible())
                shown.append(text->toPlainText());
        }
        for (int step = 0; step <= 10; ++step) {
            const QString label = QLocale().toString(step / 10.0, 'f', 2);
            QVERIFY2(shown.contains(label), qPrintable(label + QStringLiteral(" not shown")));
        }
    }
}

QTEST_MAIN(TestMembershipChart)
#include "test_cardio_membership_chart.moc"
