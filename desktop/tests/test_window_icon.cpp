// The window icon of each program, built in as the program's CMake rules build it: every
// size is there and drawn, so that no window of the program shows a blank icon.

#include "desktop/window_icon.h"

#include <QGuiApplication>
#include <QTest>

class TestWindowIcon : public QObject
{
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
};

void TestWindowIcon::sizes_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("size");
    for (const QString &program :
        { QStringLiteral("tavrel"), QStringLiteral("fluids"), QStringLiteral("cardio_assess") }) {
        for (const int size : { 16, 32, 64, 128 })
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(program).arg(size))) << program << size;
    }
}

void TestWindowIcon::sizes()
{
    QFETCH(QString, program);
    QFETCH(int, size);
    const QIcon icon = desktop::windowIcon(program);
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    QCOMPARE(image.size(), QSize(size, size));
    // Drawn, not blank: every mark covers the middle of its icon.
    QVERIFY(qAlpha(image.pixel(size / 2, size / 2)) > 0);
}

QTEST_MAIN(TestWindowIcon)
#include "test_window_icon.moc"
