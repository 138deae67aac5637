#include "desktop/program_style.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>

// The standard icons the program style reads as PNGs draw as Fusion's own at the sizes of
// their files, and load no image plugin.
class TestProgramStyle : public QObject
{
    Q_OBJECT

private slots:
    // First: any picture Qt reads itself loads the plugins for the rest of the process.
    void drawnWithoutImagePlugins();
    void standardIconsAsFusionDrawsThem_data();
    void standardIconsAsFusionDrawsThem();
};

namespace
{

bool imagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("/imageformats/");
}

std::unique_ptr<QStyle> fusion()
{
    return std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("Fusion")));
}

std::unique_ptr<QStyle> programStyle()
{
    return std::unique_ptr<QStyle>(desktop::programStyle(fusion().release()));
}

} // namespace

void TestProgramStyle::drawnWithoutImagePlugins()
{
    QVERIFY(!imagePluginLoaded());
    // The "Да" button's icon and the workbench's arrows.
    const std::unique_ptr<QStyle> style = programStyle();
    QVERIFY(!style->standardIcon(QStyle::SP_DialogApplyButton).pixmap(16).isNull());
    QVERIFY(!style->standardIcon(QStyle::SP_ArrowRight).pixmap(16).isNull());
    QVERIFY(!imagePluginLoaded());
}

void TestProgramStyle::standardIconsAsFusionDrawsThem_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("size");
    QTest::addColumn<QIcon::Mode>("mode");
    // The icons the style reads itself, at the sizes of their files.
    const struct {
        QStyle::StandardPixmap which;
        const char *name;
        std::initializer_list<int> sizes;
    } icons[] = {
        { QStyle::SP_DialogApplyButton, "apply", { 16, 32, 128 } },
        { QStyle::SP_ArrowRight, "arrow", { 16, 32, 128 } },
        { QStyle::SP_ToolBarHorizontalExtensionButton, "menu bar extension", { 8, 16, 32 } },
    };
    for (const auto &icon : icons) {
        for (const int size : icon.sizes) {
            QTest::addRow("%s %d", icon.name, size) << int(icon.which) << size << QIcon::Normal;
            QTest::addRow("%s %d disabled", icon.name, size) << int(icon.which) << size << QIcon::Disabled;
        }
    }
}

void TestProgramStyle::standardIconsAsFusionDrawsThem()
{
    QFETCH(int, which);
    QFETCH(int, size);
    QFETCH(QIcon::Mode, mode);
    const auto standard = QStyle::StandardPixmap(which);
    const std::unique_ptr<QStyle> plain = fusion();
    const std::unique_ptr<QStyle> ours = programStyle();
    const QIcon expected = plain->standardIcon(standard);
    const QIcon icon = ours->standardIcon(standard);
    // Qt's own icon holds each file at the size its name gives until it has drawn from it, then
    // chooses by the picture's own size (the apply mark's file of 16 is 15 x 16), as an icon
    // of pictures does from the start.
    for (const int drawn : { 8, 16, 32, 128 })
        expected.pixmap(QSize(drawn, drawn), mode);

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
}

QTEST_MAIN(TestProgramStyle)
#include "test_program_style.moc"
