#include "desktop/program_style.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

#include <memory>

// The program style draws what Fusion draws, to the pixel, without loading Qt's image
// plugins: standard icons (deferred, some read as PNGs), tab page frames (drawn in parts)
// and group-box frames (read as PNGs).
class TestProgramStyle : public QObject
{
    Q_OBJECT

private slots:
    // First: any picture Qt reads itself loads the plugins for the rest of the process.
    void drawnWithoutImagePlugins();
    void standardIconsAsFusionDrawsThem_data();
    void standardIconsAsFusionDrawsThem();
    void tabPageFramesAsFusionDrawsThem_data();
    void tabPageFramesAsFusionDrawsThem();
    void groupBoxFramesAsFusionDrawsThem_data();
    void groupBoxFramesAsFusionDrawsThem();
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
    // The "Да" button's icon and a group box.
    const std::unique_ptr<QStyle> style = programStyle();
    QVERIFY(!style->standardIcon(QStyle::SP_DialogApplyButton).pixmap(16).isNull());
    QGroupBox box(QStringLiteral("Пол"));
    box.setStyle(style.get());
    box.resize(120, 80);
    QVERIFY(!box.grab().isNull());
    QVERIFY(!imagePluginLoaded());
}

void TestProgramStyle::standardIconsAsFusionDrawsThem_data()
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

void TestProgramStyle::tabPageFramesAsFusionDrawsThem_data()
{
    QTest::addColumn<QRect>("rect");

    QTest::newRow("tab page frame") << QRect(20, 20, 428, 366);
    QTest::newRow("low tab page frame") << QRect(20, 20, 300, 12);
}

void TestProgramStyle::tabPageFramesAsFusionDrawsThem()
{
    QFETCH(QRect, rect);

    const std::unique_ptr<QStyle> base = fusion();
    const std::unique_ptr<QStyle> banded = programStyle();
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

void TestProgramStyle::groupBoxFramesAsFusionDrawsThem_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<int>("pointSize");
    for (const int pointSize : { 0, 14 }) {
        const QByteArray font = pointSize ? QByteArray(" larger font") : QByteArray();
        QTest::newRow("titled" + font) << QStringLiteral("Пол") << false << pointSize;
        QTest::newRow("untitled" + font) << QString() << false << pointSize;
        QTest::newRow("untitled, checkable" + font) << QString() << true << pointSize;
        QTest::newRow("titled, checkable" + font) << QStringLiteral("Пол") << true << pointSize;
    }
}

void TestProgramStyle::groupBoxFramesAsFusionDrawsThem()
{
    QFETCH(QString, title);
    QFETCH(bool, checkable);
    QFETCH(int, pointSize);
    const auto drawn = [&](QStyle *style) {
        QGroupBox box(title);
        box.setCheckable(checkable);
        if (pointSize) {
            QFont font = box.font();
            font.setPointSize(pointSize);
            box.setFont(font);
        }
        box.setStyle(style);
        box.resize(150, 90);
        return box.grab().toImage();
    };
    const std::unique_ptr<QStyle> plain = fusion();
    const std::unique_ptr<QStyle> ours = programStyle();
    QCOMPARE(drawn(ours.get()), drawn(plain.get()));

    // Drawn for no widget, as a frame of its own.
    const auto frame = [](QStyle *style) {
        QImage canvas(60, 50, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        QStyleOptionFrame option;
        option.palette = QApplication::palette();
        option.state = QStyle::State_Enabled;
        option.rect = canvas.rect().adjusted(2, 2, -2, -2);
        option.fontMetrics = QFontMetrics(QApplication::font());
        style->drawPrimitive(QStyle::PE_FrameGroupBox, &option, &painter);
        return canvas;
    };
    QCOMPARE(frame(ours.get()), frame(plain.get()));
}

QTEST_MAIN(TestProgramStyle)
#include "test_program_style.moc"
