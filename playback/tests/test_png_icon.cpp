#include "playback/deferred_icon.h"
#include "playback/png_icon.h"

#include <QFile>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Icons of PNG files: drawn without loading Qt's image plugins, and never blank for a file
// that cannot be read. That they draw as Qt's own icons of the same files is shown by the
// deferred icons' test.
class TestPngIcon : public QObject
{
    Q_OBJECT

private slots:
    // First: any icon Qt reads itself loads the plugins for the rest of the process.
    void drawnWithoutImagePlugins();
    void unreadableFiles();
};

static bool imagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("/imageformats/");
}

void TestPngIcon::drawnWithoutImagePlugins()
{
    QVERIFY(!imagePluginLoaded());
    const QIcon icon
        = desktop::pngIcon(QStringLiteral(":/qt-project.org/styles/commonstyle/images/right-%1.png"), { 16, 32 });
    QCOMPARE(icon.availableSizes(), QList<QSize>({ QSize(16, 16), QSize(32, 32) }));
    QCOMPARE(icon.pixmap(24).size(), QSize(24, 24));

    // The "Да" button's icon, as a program's style hands it out.
    const std::unique_ptr<QStyle> style(desktop::withDeferredIcons(QStyleFactory::create(QStringLiteral("Fusion"))));
    QVERIFY(!style->standardIcon(QStyle::SP_DialogApplyButton).pixmap(16).isNull());
    QVERIFY(!imagePluginLoaded());
}

void TestPngIcon::unreadableFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pattern = dir.filePath(QStringLiteral("icon-%1.png"));
    QVERIFY(QFile::copy(QStringLiteral(":/qt-project.org/styles/commonstyle/images/right-32.png"), pattern.arg(32)));

    // A missing file: Qt's files moved, say; the caller then takes the style's icon.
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

QTEST_MAIN(TestPngIcon)
#include "test_png_icon.moc"
