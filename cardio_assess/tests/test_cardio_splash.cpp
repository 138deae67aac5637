/*
 * Tests the splash picture code. readSplashPicture is fed bitmaps of many kinds, broken files and
 * files that are not regular files, and it must refuse each file it cannot use.
 * decodeSplashPicture must shrink pictures to the given bounds. TSplashForm is checked for its
 * size, its flags and closing on a click or its timer. chooseAtStart must pick the file, the
 * built-in picture or none, according to the switches and the file beside the program. The local
 * helpers make odd bitmaps by patching header fields of one that savedBitmap writes.
 */
#include "bitmap_files.h"
#include "splash_picture.h"
#include "splashunit.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>

namespace
{

// A failed open records the failure and returns from this helper only, so the calling test keeps
// running and fails later at its own checks.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A bitmap header that claims an enormous picture and brings no pixels.
QByteArray absurdBitmapHeader()
{
    // The first 54 bytes are the 14-byte file header and the 40-byte information header, so no
    // pixel data follows.
    QByteArray header = savedBitmap(QSize(2, 2)).left(54);
    // Offsets 18 and 22 hold the width and height, so the header claims 100000 × 100000 pixels.
    qToLittleEndian<qint32>(100000, header.data() + 18);
    qToLittleEndian<qint32>(100000, header.data() + 22);
    return header;
}

QByteArray palettedBitmap(QSize size)
{
    // The image is 8-bit indexed with a two-colour table, and filling it with index 1 makes every
    // pixel the grey entry.
    QImage grey(size, QImage::Format_Indexed8);
    grey.setColorTable({ qRgb(0, 0, 0), qRgb(200, 200, 200) });
    grey.fill(1);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    grey.save(&buffer, "BMP");
    return bytes;
}

// The same picture stored from the top row down (a negative height).
QByteArray topDownBitmap(QSize size)
{
    QByteArray bytes = savedBitmap(size);
    // Making the height at offset 22 negative declares that rows run from the top down. The pixel
    // bytes stay as written, so only the size is compared.
    qToLittleEndian<qint32>(-size.height(), bytes.data() + 22);
    return bytes;
}

} // namespace

class TestSplash : public QObject
{
    Q_OBJECT

private slots:
    void splashFile_data();
    void splashFile();
    void fileThatIsNoRegularFile_data();
    void fileThatIsNoRegularFile();
    void decodedNoLargerThanTheScreen_data();
    void decodedNoLargerThanTheScreen();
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

    const QSize small(40, 30);
    const QByteArray good = savedBitmap(small);
    QTest::newRow("good bitmap") << true << good << small;
    QTest::newRow("good bitmap, rows from the top") << true << topDownBitmap(small) << small;
    QTest::newRow("good bitmap with a palette") << true << palettedBitmap(small) << small;
    QTest::newRow("good run-length bitmap") << true << runLengthBitmap(small) << small;
    QTest::newRow("good run-length bitmap, rows wider than a run")
        << true << runLengthBitmap(QSize(300, 4)) << QSize(300, 4);
    QTest::newRow("good bitmap with colour masks") << true << bitFieldBitmap(small) << small;
    QTest::newRow("missing") << false << QByteArray() << QSize();
    QTest::newRow("empty") << true << QByteArray() << QSize();
    // Half of a good file: the header promises pixels that are missing.
    QTest::newRow("truncated") << true << good.left(good.size() / 2) << QSize();
    QTest::newRow("header only") << true << good.left(54) << QSize();
    QTest::newRow("not a picture") << true << QByteArray("Пациент: Иванов\n") << QSize();
    // PNG bytes under a .bmp name must be refused, not decoded as another format.
    QTest::newRow("another format under the name") << true << savedBitmap(small, "PNG") << QSize();
    QTest::newRow("absurd dimensions") << true << absurdBitmapHeader() << QSize();
    // This picture is only one pixel high, so it is refused for its width alone and not for its
    // byte size.
    QTest::newRow("beyond the largest accepted side")
        << true << savedBitmap(QSize(largestSplashSide + 1, 1)) << QSize();
    for (const QString &name : brokenBitmapNames())
        QTest::newRow(qPrintable(QStringLiteral("broken: ") + name)) << true << brokenBitmap(name) << QSize();
    // Under the address sanitizer these catch a read of the masks beyond the file.
    for (int infoSize = 12; infoSize <= 124; ++infoSize)
        QTest::addRow("colour masks, file ends after an information header of %d bytes", infoSize)
            << true << bitFieldHeaderOnly(infoSize) << QSize();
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
    // An invalid QSize() in the row means the file must be refused; a valid one means it must be
    // read at exactly that size.
    QCOMPARE(picture.has_value(), size.isValid());
    if (picture)
        QCOMPARE(picture->size(), size);
}

// Each of these would hang the start or read without end if the file were simply read.
void TestSplash::fileThatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("used");

    QTest::newRow("link to /dev/zero") << "zero" << false;
    QTest::newRow("link to /dev/urandom") << "urandom" << false;
    QTest::newRow("named pipe") << "fifo" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("beyond the file limit") << "huge" << false;
    QTest::newRow("link to a good bitmap") << "link" << true;
}

void TestSplash::fileThatIsNoRegularFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, used);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cardio_assess.bmp"));
    // A symbolic link to a device that never ends must be refused and not read.
    if (kind == QLatin1String("zero") || kind == QLatin1String("urandom")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/") + kind, path));
    } else if (kind == QLatin1String("fifo")) {
        // mkfifo returns 0 on success; opening the pipe for reading would block with no writer
        // present.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("cardio_assess.bmp")));
    } else if (kind == QLatin1String("huge")) {
        // Sparse: costs no disk, and must be refused before a byte of it is read.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(largestSplashFile + 1));
    } else {
        // A link to a regular, good bitmap is used, so only the kind of file at the end of the
        // link decides.
        const QString target = folder.filePath(QStringLiteral("picture.bmp"));
        writeFile(target, savedBitmap(QSize(40, 30)));
        QVERIFY(QFile::link(target, path));
    }
    QCOMPARE(readSplashPicture(path).has_value(), used);
}

void TestSplash::decodedNoLargerThanTheScreen_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("bounds");
    QTest::addColumn<QSize>("shown");

    QTest::newRow("fits: kept as it is") << QSize(400, 300) << QSize(1024, 768) << QSize(400, 300);
    // An invalid QSize() as bounds means no scaling at all.
    QTest::newRow("no bounds") << QSize(400, 300) << QSize() << QSize(400, 300);
    // The width limits: 2000 → 1000 halves the picture, so 500 → 250.
    QTest::newRow("too wide: shrunk, same proportions") << QSize(2000, 500) << QSize(1000, 1000) << QSize(1000, 250);
    // The height limits: 758/1200 of 300 is 189.5, expected as 189.
    QTest::newRow("too tall") << QSize(300, 1200) << QSize(1014, 758) << QSize(189, 758);
    QTest::newRow("the largest side on a small screen")
        << QSize(largestSplashSide, largestSplashSide) << QSize(1014, 758) << QSize(758, 758);
}

void TestSplash::decodedNoLargerThanTheScreen()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, bounds);

    const std::optional<QImage> decoded = decodeSplashPicture(savedBitmap(picture), bounds);
    QVERIFY(decoded);
    QTEST(decoded->size(), "shown");
    // The centre pixel must keep the colour of savedBitmap's pictures, so scaling kept the content
    // and not just the size.
    QCOMPARE(decoded->pixelColor(decoded->width() / 2, decoded->height() / 2), QColor(10, 120, 200));
}

void TestSplash::windowTakesThePictureAndItsBevel()
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    TSplashForm splash(picture);
    // A 40 × 30 picture gives a 50 × 40 window: 10 more pixels in each direction for the bevel.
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
    // The click lands on the picture label, not on the window around it.
    QTest::mouseClick(splash.findChild<QLabel *>(QStringLiteral("Image1")), Qt::LeftButton);
    // Checked with no waiting, so the window closes within the click's handling.
    QVERIFY(!splash.isVisible());
}

void TestSplash::timerCloses()
{
    TSplashForm splash(builtInSplashPicture());
    splash.show();
    // Polls until the window hides, failing only after twice the form's duration.
    QTRY_VERIFY_WITH_TIMEOUT(!splash.isVisible(), TSplashForm::duration * 2);
}

void TestSplash::startChoosesThePicture_data()
{
    QTest::addColumn<QStringList>("switches");
    QTest::addColumn<QByteArray>("pictureFile"); // empty: none beside the program
    QTest::addColumn<QString>("shown");

    const QByteArray good = savedBitmap(QSize(40, 30));
    QTest::newRow("good file") << QStringList() << good << "file";
    // The first 80 bytes of a good file: unreadable, so the built-in picture is shown.
    QTest::newRow("corrupt file") << QStringList() << good.left(80) << "built-in";
    QTest::newRow("no file") << QStringList() << QByteArray() << "built-in";
    // Either spelling of the switch shows nothing, even when a good file is present.
    QTest::newRow("-ns") << QStringList { "-ns" } << good << "none";
    QTest::newRow("/NS") << QStringList { "/NS" } << good << "none";
}

void TestSplash::startChoosesThePicture()
{
    QFETCH(QStringList, switches);
    QFETCH(QByteArray, pictureFile);

    QTemporaryDir folder;
    // The picture is looked for as cardio_assess.bmp beside this program path.
    const QString program = folder.filePath(QStringLiteral("cardio_assess"));
    if (!pictureFile.isEmpty())
        writeFile(folder.filePath(QStringLiteral("cardio_assess.bmp")), pictureFile);

    // The list starts with the program path, as an argument vector does.
    const TSplashForm::Choice choice = TSplashForm::chooseAtStart(QStringList { program } + switches, program);
    QTEST(splashShownText(choice.shown), "shown");
    // A null picture goes with SplashShown::None and with no other choice.
    QCOMPARE(choice.picture.isNull(), choice.shown == SplashShown::None);
}

QTEST_MAIN(TestSplash)
#include "test_cardio_splash.moc"
