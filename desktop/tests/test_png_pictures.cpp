#include "desktop/png_pictures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Pictures of PNG files: drawn as Qt draws the same files, and never blank for a file that
// cannot be read. (That they load no image plugin is shown with the program style.)
class TestPngPictures : public QObject
{
    Q_OBJECT

private slots:
    void drawnAsQtDrawsTheFiles();
    void unreadableFiles();
};

void TestPngPictures::drawnAsQtDrawsTheFiles()
{
    const QString pattern = QStringLiteral(":/qt-project.org/styles/commonstyle/images/right-%1.png");
    const QIcon icon = desktop::pngIcon(pattern, { 16, 32 });
    QIcon expected;
    expected.addFile(pattern.arg(16), QSize(16, 16));
    expected.addFile(pattern.arg(32), QSize(32, 32));
    QCOMPARE(icon.availableSizes(), expected.availableSizes());
    for (const int size : { 16, 24, 32, 48 })
        QCOMPARE(icon.pixmap(size).toImage(), expected.pixmap(size).toImage());

    QCOMPARE(desktop::pngPixmap(pattern.arg(16)).toImage(), QPixmap(pattern.arg(16)).toImage());
    QVERIFY(desktop::pngPixmap(pattern.arg(16) + QStringLiteral(".missing")).isNull());
}

void TestPngPictures::unreadableFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pattern = dir.filePath(QStringLiteral("icon-%1.png"));
    QVERIFY(QFile::copy(QStringLiteral(":/qt-project.org/styles/commonstyle/images/right-32.png"), pattern.arg(32)));

    // A missing file: Qt's files moved, say; the style then gives its own icon.
    QVERIFY(desktop::pngIcon(pattern, { 16, 32 }).isNull());

    // A file that is not a PNG: the caller falls back on an icon of its own, as for a missing one.
    QFile notPng(pattern.arg(16));
    QVERIFY(notPng.open(QIODevice::WriteOnly));
    notPng.write("GIF89a");
    notPng.close();
    QVERIFY(desktop::pngIcon(pattern, { 16, 32 }).isNull());
    QVERIFY(desktop::pngPixmap(pattern.arg(16)).isNull());
}

QTEST_MAIN(TestPngPictures)
#include "test_png_pictures.moc"
