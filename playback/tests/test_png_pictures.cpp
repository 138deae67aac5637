#include "playback/deferred_icon.h"
#include "playback/png_pictures.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Pictures of PNG files: drawn without loading Qt's image plugins, as Fusion draws them, and
// never blank for a file that cannot be read. (That the standard icons draw as Fusion's own
// is shown with the deferred icons' test, as the programs' style hands them out.)
class TestPngPictures : public QObject
{
    Q_OBJECT

private slots:
    // First: any picture Qt reads itself loads the plugins for the rest of the process.
    void drawnWithoutImagePlugins();
    void groupBoxFramedAsFusionFramesIt_data();
    void groupBoxFramedAsFusionFramesIt();
    void unreadableFiles();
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
    return std::unique_ptr<QStyle>(desktop::withDeferredIcons(desktop::withPicturesReadAsPng(fusion().release())));
}

} // namespace

void TestPngPictures::drawnWithoutImagePlugins()
{
    QVERIFY(!imagePluginLoaded());
    const QIcon icon
        = desktop::pngIcon(QStringLiteral(":/qt-project.org/styles/commonstyle/images/right-%1.png"), { 16, 32 });
    QCOMPARE(icon.availableSizes(), QList<QSize>({ QSize(16, 16), QSize(32, 32) }));
    QCOMPARE(icon.pixmap(24).size(), QSize(24, 24));

    // The "Да" button's icon and a group box, as a program's style draws them.
    const std::unique_ptr<QStyle> style = programStyle();
    QVERIFY(!style->standardIcon(QStyle::SP_DialogApplyButton).pixmap(16).isNull());
    QGroupBox box(QStringLiteral("Пол"));
    box.setStyle(style.get());
    box.resize(120, 80);
    QVERIFY(!box.grab().isNull());
    QVERIFY(!imagePluginLoaded());
}

void TestPngPictures::groupBoxFramedAsFusionFramesIt_data()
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

void TestPngPictures::groupBoxFramedAsFusionFramesIt()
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

void TestPngPictures::unreadableFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pattern = dir.filePath(QStringLiteral("icon-%1.png"));
    QVERIFY(QFile::copy(QStringLiteral(":/qt-project.org/styles/commonstyle/images/right-32.png"), pattern.arg(32)));

    // A missing file: Qt's files moved, say; the style then gives its own icon.
    QVERIFY(desktop::pngIcon(pattern, { 16, 32 }).isNull());

    // A file that is not a PNG is passed over, and the next size drawn smaller.
    QFile notPng(pattern.arg(16));
    QVERIFY(notPng.open(QIODevice::WriteOnly));
    notPng.write("GIF89a");
    notPng.close();
    const QIcon icon = desktop::pngIcon(pattern, { 16, 32 });
    QVERIFY(!icon.isNull());
    const QPixmap drawn = icon.pixmap(16);
    QCOMPARE(drawn.size(), QSize(16, 16));
    QCOMPARE(drawn.toImage(), QIcon(pattern.arg(32)).pixmap(16).toImage());
    QCOMPARE(icon.availableSizes(), QList<QSize>({ QSize(32, 32) }));
}

QTEST_MAIN(TestPngPictures)
#include "test_png_pictures.moc"
