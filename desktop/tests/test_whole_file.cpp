// A file written for the user is there whole or not at all: when the write fails, nothing is
// left beside it, an earlier file of that name stays as it was, and the caller is told.

#include "desktop/whole_file.h"
#include "testing/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

class TestWholeFile : public QObject
{
    Q_OBJECT

private slots:
    void written_data();
    void written();
};

void TestWholeFile::written_data()
{
    QTest::addColumn<QString>("name"); // in a temporary folder
    QTest::addColumn<QString>("folderInTheWay"); // a folder made there first, if any
    QTest::addColumn<int>("diskRoom"); // bytes a file may take, 0 for no limit
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("earlierFile");
    QTest::addColumn<bool>("whole");

    QTest::newRow("written") << "out.pdf" << QString() << 0 << 100000 << false << true;
    QTest::newRow("replaces an earlier file") << "out.pdf" << QString() << 0 << 100 << true << true;
    QTest::newRow("empty") << "out.json" << QString() << 0 << 0 << false << true;
    QTest::newRow("folder missing") << "gone/out.pdf" << QString() << 0 << 100 << false << false;
    QTest::newRow("a folder of that name") << "out.pdf"
                                           << "out.pdf" << 0 << 100 << false << false;
    // Less than a write buffer: the disk fills up when the bytes are flushed, not when written.
    QTest::newRow("disk full, a small file") << "out.pdf" << QString() << 4096 << 13000 << false << false;
    QTest::newRow("disk full, a large file") << "out.pdf" << QString() << 4096 << 100000 << false << false;
    QTest::newRow("disk full, an earlier file") << "out.pdf" << QString() << 4096 << 100000 << true << false;
}

void TestWholeFile::written()
{
    QFETCH(QString, name);
    QFETCH(QString, folderInTheWay);
    QFETCH(int, diskRoom);
    QFETCH(int, size);
    QFETCH(bool, earlierFile);
    QFETCH(bool, whole);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(name);
    if (!folderInTheWay.isEmpty())
        QVERIFY(QDir(folder.path()).mkdir(folderInTheWay));
    const QByteArray earlier = "an earlier file";
    if (earlierFile) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(earlier) == earlier.size());
    }
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QByteArray data(size, 'x');
    for (int i = 0; i < size; i += 997)
        data[i] = char('a' + i % 26);

    std::optional<testing::FileSizeLimit> limit;
    if (diskRoom > 0)
        limit.emplace(diskRoom);
    const bool written = desktop::writeWholeFile(file, data);
    limit.reset();

    QCOMPARE(written, whole);
    if (whole) {
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(in.readAll(), data);
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList { name });
        return;
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    if (earlierFile) {
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(in.readAll(), earlier);
    }
}

QTEST_APPLESS_MAIN(TestWholeFile)
#include "test_whole_file.moc"
