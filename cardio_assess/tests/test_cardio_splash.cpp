#include "splash_picture.h"
#include "splashunit.h"

#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace
{

QByteArray bitmapBytes(const QSize &size, const char *format = "BMP")
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(10, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

// A bitmap header that claims an enormous picture and brings no pixels.
QByteArray absurdBitmapHeader()
{
    QByteArray header = bitmapBytes(QSize(2, 2)).left(54);
    const qint32 side = 100000;
    for (int offset : { 18, 22 }) {
        for (int i = 0; i < 4; ++i)
            header[offset + i] = char((side >> (8 * i)) & 0xff);
    }
    return header;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestSplash : public QObject
{
    Q_OBJECT

private slots:
    void splashFile_data();
    void splashFile();
    void windowTakesThePictureAndItsBevel();
    void clickClosesAtOnce();
    void timerCloses();
    void startChoosesThePicture_data();
    void startChoosesThePicture();
};

void TestSplash::splashFile_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size"); // empty: the file is not used

    const QByteArray good = bitmapBytes(QSize(40, 30));
    QTest::newRow("good bitmap") << true << good << QSize(40, 30);
    QTest::newRow("missing") << false << QByteArray() << QSize();
    QTest::newRow("empty") << true << QByteArray() << QSize();
    QTest::newRow("truncated") << true << good.left(good.size() / 2) << QSize();
    QTest::newRow("header only") << true << good.left(54) << QSize();
    QTest::newRow("not a picture") << true << QByteArray("Пациент: Иванов\n") << QSize();
    QTest::newRow("another format under the name") << true << bitmapBytes(QSize(40, 30), "PNG") << QSize();
    QTest::newRow("absurd dimensions") << true << absurdBitmapHeader() << QSize();
    QTest::newRow("beyond the largest accepted side")
        << true << bitmapBytes(QSize(largestSplashSide + 1, 1)) << QSize();
}

void TestSplash::splashFile()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cardio_assess.bmp"));
    if (exists)
        writeFile(path, bytes);
    const std::optional<QImage> picture = readSplashPicture(path);
    QCOMPARE(picture.has_value(), size.isValid());
    if (picture)
        QCOMPARE(picture->size(), size);
}

void TestSplash::windowTakesThePictureAndItsBevel()
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    TSplashForm splash(picture);
    QCOMPARE(splash.size(), QSize(50, 40));
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(splash.isModal());
}

void TestSplash::clickClosesAtOnce()
{
    TSplashForm splash(builtInSplashPicture());
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QTest::mouseClick(splash.findChild<QLabel *>(QStringLiteral("Image1")), Qt::LeftButton);
    QVERIFY(!splash.isVisible());
}

void TestSplash::timerCloses()
{
    TSplashForm splash(builtInSplashPicture());
    splash.show();
    QTRY_VERIFY_WITH_TIMEOUT(!splash.isVisible(), TSplashForm::duration * 2);
}

void TestSplash::startChoosesThePicture_data()
{
    QTest::addColumn<QStringList>("switches");
    QTest::addColumn<QByteArray>("pictureFile"); // empty: none beside the program
    QTest::addColumn<QString>("shown");

    const QByteArray good = bitmapBytes(QSize(40, 30));
    QTest::newRow("good file") << QStringList() << good << "file";
    QTest::newRow("corrupt file") << QStringList() << good.left(80) << "built-in";
    QTest::newRow("no file") << QStringList() << QByteArray() << "built-in";
    QTest::newRow("-ns") << QStringList { "-ns" } << good << "none";
    QTest::newRow("/NS") << QStringList { "/NS" } << good << "none";
}

void TestSplash::startChoosesThePicture()
{
    QFETCH(QStringList, switches);
    QFETCH(QByteArray, pictureFile);

    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("cardio_assess"));
    if (!pictureFile.isEmpty())
        writeFile(folder.filePath(QStringLiteral("cardio_assess.bmp")), pictureFile);

    const TSplashForm::Choice choice = TSplashForm::chooseAtStart(QStringList { program } + switches, program);
    QTEST(splashShownText(choice.shown), "shown");
    QCOMPARE(choice.picture.isNull(), choice.shown == SplashShown::None);
}

QTEST_MAIN(TestSplash)
#include "test_cardio_splash.moc"
