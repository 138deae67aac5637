#include "playback/deferred_icon.h"
#include "playback/png_pictures.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

#include <memory>

// Icons made when first shown: not before, once, and drawn as the icon itself would be.
class TestDeferredIcon : public QObject
{
    Q_OBJECT

private slots:
    void madeOnFirstUse();
    void drawnAsTheStyleDrawsIt_data();
    void drawnAsTheStyleDrawsIt();
};

void TestDeferredIcon::madeOnFirstUse()
{
    int made = 0;
    const QIcon icon = desktop::deferredIcon([&made] {
        ++made;
        return QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton);
    });
    QVERIFY(!icon.isNull());

    // A button laid out with the icon, but not shown, does not need it.
    QToolButton button;
    button.setIcon(icon);
    button.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button.setText(QStringLiteral("Да"));
    QVERIFY(button.sizeHint().width() > button.iconSize().width());
    QCOMPARE(made, 0);

    QVERIFY(!icon.pixmap(16).isNull());
    QCOMPARE(made, 1);
    // Copies share what was made.
    const QIcon copy = icon;
    QVERIFY(!copy.pixmap(32).isNull());
    QVERIFY(!copy.availableSizes().isEmpty());
    QCOMPARE(made, 1);
}

void TestDeferredIcon::drawnAsTheStyleDrawsIt_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("size");
    QTest::addColumn<QIcon::Mode>("mode");
    const std::pair<QStyle::StandardPixmap, const char *> icons[] = {
        { QStyle::SP_DialogApplyButton, "apply" },
        { QStyle::SP_ArrowRight, "arrow" },
        { QStyle::SP_MessageBoxWarning, "warning" },
        { QStyle::SP_ToolBarHorizontalExtensionButton, "menu bar extension" },
    };
    for (const auto &[which, name] : icons) {
        // Sizes the icon holds, and ones it is scaled to.
        for (const int size : { 16, 24, 32, 100, 128 }) {
            QTest::addRow("%s %d", name, size) << int(which) << size << QIcon::Normal;
            QTest::addRow("%s %d disabled", name, size) << int(which) << size << QIcon::Disabled;
        }
    }
}

void TestDeferredIcon::drawnAsTheStyleDrawsIt()
{
    QFETCH(int, which);
    QFETCH(int, size);
    QFETCH(QIcon::Mode, mode);
    const auto standard = QStyle::StandardPixmap(which);
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    // As a program's style hands them out.
    const std::unique_ptr<QStyle> deferring(
        desktop::withDeferredIcons(desktop::withPicturesReadAsPng(QStyleFactory::create(QStringLiteral("Fusion")))));
    const QIcon expected = plain->standardIcon(standard);
    const QIcon icon = deferring->standardIcon(standard);

    QCOMPARE(icon.availableSizes(mode), expected.availableSizes(mode));
    QCOMPARE(icon.actualSize(QSize(size, size), mode), expected.actualSize(QSize(size, size), mode));
    const QImage image = icon.pixmap(QSize(size, size), mode).toImage();
    QVERIFY(!image.isNull());
    QCOMPARE(image, expected.pixmap(QSize(size, size), mode).toImage());
    // On screens of more device pixels than points.
    for (const qreal ratio : { 2.0, 1.25 }) {
        const QPixmap pixmap = icon.pixmap(QSize(size, size), ratio, mode);
        QCOMPARE(pixmap.toImage(), expected.pixmap(QSize(size, size), ratio, mode).toImage());
    }

    // Painted into a larger square, the icon keeps its size and stands in the middle.
    const auto painted = [size, mode](const QIcon &icon) {
        QImage canvas(size + 10, size + 10, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        icon.paint(&painter, canvas.rect(), Qt::AlignCenter, mode);
        return canvas;
    };
    QCOMPARE(painted(icon), painted(expected));

    // Qt's engine holds a file at the size its name gives until it has read it, and
    // chooses among its files again by what it read: drawn again, the icon follows.
    QCOMPARE(icon.availableSizes(mode), expected.availableSizes(mode));
    QCOMPARE(icon.pixmap(QSize(size, size), mode).toImage(), expected.pixmap(QSize(size, size), mode).toImage());
    QCOMPARE(painted(icon), painted(expected));
}

QTEST_MAIN(TestDeferredIcon)
#include "test_deferred_icon.moc"
