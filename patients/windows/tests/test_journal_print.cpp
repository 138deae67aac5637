// A printed day of the journal read back with pdftotext -bbox: every word inside the margins,
// no two words on top of each other, every entry whole and in order, a heading and a page number
// on every page; printed both as a PDF file and on the printer plugin's device. The plugin is
// loaded when first asked for, never before.

#include "desktop/printer_choice.h"
#include "patients/windows/journal_print.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using patients::JournalEntry;
using patients::JournalPageHeading;

namespace
{

struct Word {
    int page = 0;
    QRectF box; // in points
    QString text;
};

struct ReadBack {
    QSizeF pageSize; // in points
    int pages = 0;
    QList<Word> words;
};

QString unescaped(QString text)
{
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&#39;"), QLatin1String("'"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

ReadBack readBack(const QString &pdf)
{
    ReadBack read;
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
        return read;
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    static const QRegularExpression tag(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                       "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (const QRegularExpressionMatch &match : tag.globalMatch(html)) {
        if (!match.captured(1).isEmpty()) {
            read.pageSize = QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
            ++read.pages;
            continue;
        }
        const QPointF topLeft(match.captured(3).toDouble(), match.captured(4).toDouble());
        const QPointF bottomRight(match.captured(5).toDouble(), match.captured(6).toDouble());
        read.words.append({ read.pages, QRectF(topLeft, bottomRight), unescaped(match.captured(7)) });
    }
    return read;
}

QString withoutBlanks(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// A day of COUNT entries; every tenth carries a comment of 1,024 characters, every fifth of them
// a single word of that length, and the seventh is marked erroneous.
QList<JournalEntry> day(int count)
{
    QList<JournalEntry> entries;
    const QDateTime start(QDate(2026, 12, 13), QTime(0, 30));
    for (int i = 0; i < count; ++i) {
        JournalEntry entry;
        entry.id = i + 1;
        entry.time = start.addSecs(i * 60).toUTC();
        entry.program = QStringLiteral("cardio_assess");
        entry.window = QStringLiteral("Оценка адаптации №%1").arg(i);
        entry.text = QStringLiteral("Оценка адаптации №%1 — 13.12.2026\nПульс, уд. в мин: %2\nВес, кг: 70,5 (!)\n")
                         .arg(i)
                         .arg(60 + i);
        if (i % 10 == 3) {
            QString comment;
            if (i % 50 == 3) {
                comment = QString(1024, QChar(u'ж'));
            } else {
                while (comment.size() < 1024)
                    comment += QStringLiteral("рекомендация%1 ").arg(comment.size());
                comment.truncate(1024);
            }
            entry.text += QStringLiteral("Комментарии и рекомендации: ") + comment + u'\n';
        }
        if (i == 7)
            entry.markedErroneous = entry.time.addSecs(3600);
        entries << entry;
    }
    return entries;
}

} // namespace

class TestJournalPrint : public QObject
{
    Q_OBJECT

private slots:
    void printerPluginFolders_data();
    void printerPluginFolders();
    void printerPluginLoadedWhenAsked();
    void dayOnA4_data();
    void dayOnA4();
    void longHeadingCutToItsPage_data();
    void longHeadingCutToItsPage();
};

namespace
{

bool printSupportMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6PrintSupport");
}

} // namespace

void TestJournalPrint::printerPluginFolders_data()
{
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<QStringList>("folders");
    const QString bin = QStringLiteral("/" ICU_INSTALL_BINDIR);
    const QString plugins = QStringLiteral("/" ICU_PLUGIN_INSTALL_FOLDER);
    const QString buildTree = QDir(QStringLiteral(ICU_BUILD_TREE)).canonicalPath();
    QTest::newRow("installed for the system") << QStringLiteral("/usr") + bin << QStringList { "/usr" + plugins };
    QTest::newRow("installed elsewhere") << QStringLiteral("/opt/icu") + bin << QStringList { "/opt/icu" + plugins };
    QTest::newRow("in the build tree") << buildTree + "/stage"
            + bin << QStringList { QStringLiteral(ICU_PLUGIN_BUILD_FOLDER), buildTree + "/stage" + plugins };
    QTest::newRow("beside the build tree, not in it")
        << buildTree + "-copy" + bin << QStringList { buildTree + "-copy" + plugins };
}

// Fixed folders only: the build tree's for a program built there, else the installed one.
void TestJournalPrint::printerPluginFolders()
{
    QFETCH(QString, programFolder);
    QFETCH(QStringList, folders);
    QCOMPARE(desktop::printerPluginFolders(programFolder), folders);
}

void TestJournalPrint::printerPluginLoadedWhenAsked()
{
    QVERIFY2(!printSupportMapped(), "Qt's print support is loaded before anyone printed");
    // A folder without the plugin: nothing, and a message that says why.
    QTemporaryDir empty;
    desktop::setPrinterPluginFolderForTests(empty.path());
    QString problem;
    QVERIFY(!desktop::printerChoice(&problem));
    QVERIFY2(problem.startsWith(QStringLiteral("Печать недоступна")), qPrintable(problem));
    QVERIFY(!printSupportMapped());
    // The build tree's plugin folder, fixed when the kit was built.
    desktop::setPrinterPluginFolderForTests(QString());
    desktop::PrinterChoice *choice = desktop::printerChoice();
    QVERIFY(choice);
    QVERIFY(printSupportMapped());
    QCOMPARE(desktop::printerChoice(), choice); // loaded once
}

void TestJournalPrint::dayOnA4_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("onPrinter");
    QTest::newRow("one entry") << 1 << false;
    QTest::newRow("200 entries, long comments") << 200 << false;
    QTest::newRow("200 entries on the printer") << 200 << true;
}

void TestJournalPrint::dayOnA4()
{
    QFETCH(int, count);
    QFETCH(bool, onPrinter);
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "pdftotext (poppler-utils)");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("day.pdf"));
    const QList<JournalEntry> entries = day(count);
    const JournalPageHeading heading { QStringLiteral("ИБ-17"), QStringLiteral("Иванов"), QDate(2026, 12, 13) };
    if (onPrinter) {
        desktop::PrinterChoice *choice = desktop::printerChoice();
        QVERIFY(choice);
        const std::unique_ptr<QPagedPaintDevice> printer = choice->pdfPrinter(pdf);
        QVERIFY(patients::paintJournalDay(*printer, heading, entries, QLocale()) > 1);
    } else {
        QVERIFY(patients::writeJournalDayPdf(pdf, heading, entries, QLocale()));
    }

    const ReadBack read = readBack(pdf);
    QVERIFY(read.pages >= 1);
    QCOMPARE(qRound(read.pageSize.width()), 595); // A4 in points
    QCOMPARE(qRound(read.pageSize.height()), 842);
    const qreal margin = 15 / 25.4 * 72;
    const QRectF inside = QRectF(QPointF(0, 0), read.pageSize).adjusted(margin, margin, -margin, -margin);
    for (const Word &word : read.words) {
        QVERIFY2(inside.adjusted(-0.5, -0.5, 0.5, 0.5).contains(word.box),
            qPrintable(QStringLiteral("%1 on page %2 outside the margins").arg(word.text).arg(word.page)));
    }
    for (qsizetype i = 0; i < read.words.size(); ++i) {
        for (qsizetype j = i + 1; j < read.words.size() && read.words[j].page == read.words[i].page; ++j) {
            const QRectF common = read.words[i].box.intersected(read.words[j].box);
            QVERIFY2(common.width() < 0.5 || common.height() < 0.5,
                qPrintable(QStringLiteral("%1 and %2 overlap on page %3")
                               .arg(read.words[i].text, read.words[j].text)
                               .arg(read.words[i].page)));
        }
    }

    // Each page: the heading first, the page number last, the entries between.
    QString body;
    const QString headingText
        = QStringLiteral("Журналрасчетов—ИБ-17Иванов—%1").arg(QLocale().toString(heading.day, QLocale::ShortFormat));
    for (int page = 1; page <= read.pages; ++page) {
        QString text;
        for (const Word &word : read.words) {
            if (word.page == page)
                text += word.text;
        }
        QVERIFY2(text.startsWith(headingText), qPrintable(text.left(80)));
        const QString number = QStringLiteral("Страница%1из%2").arg(page).arg(read.pages);
        QVERIFY2(text.endsWith(number), qPrintable(text.right(80)));
        body += text.mid(headingText.size(), text.size() - headingText.size() - number.size());
    }
    QString expected;
    for (const JournalEntry &entry : entries) {
        expected += QStringLiteral("%1%2—%3").arg(
            QLocale().toString(entry.time.toLocalTime().time(), QLocale::ShortFormat), entry.program, entry.window);
        expected += entry.text;
        if (entry.markedErroneous) {
            expected += QStringLiteral("Записьотмеченакакошибочная")
                + QLocale().toString(entry.markedErroneous->toLocalTime(), QLocale::ShortFormat);
        }
    }
    QCOMPARE(body, withoutBlanks(expected));
}

void TestJournalPrint::longHeadingCutToItsPage_data()
{
    QTest::addColumn<int>("nameLength");
    QTest::newRow("a name of 100 000 letters") << 100000;
    QTest::newRow("a name of 100 000 letters in words") << -100000;
}

// A name of any length leaves the page to the entries: the heading ends in "…" within its lines.
// The file is the user's alone, whatever the umask.
void TestJournalPrint::longHeadingCutToItsPage()
{
    QFETCH(int, nameLength);
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "pdftotext (poppler-utils)");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("day.pdf"));
    const QString name = nameLength > 0 ? QString(nameLength, u'Ж') : QStringLiteral("Жж ").repeated(-nameLength / 3);
    const JournalPageHeading heading { QStringLiteral("ИБ-17"), name, QDate(2026, 12, 13) };
    const mode_t previous = ::umask(022);
    QVERIFY(patients::writeJournalDayPdf(pdf, heading, day(1), QLocale()));
    ::umask(previous);
    QCOMPARE(
        QFile::permissions(pdf) & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner); // owner, group, others
    const ReadBack read = readBack(pdf);
    QCOMPARE(read.pages, 1);
    QString text;
    for (const Word &word : read.words)
        text += word.text;
    QVERIFY2(text.startsWith(QStringLiteral("Журналрасчетов—ИБ-17Ж")), qPrintable(text.left(80)));
    QVERIFY2(text.contains(QStringLiteral("…")), qPrintable(text.left(400)));
    QVERIFY2(text.contains(withoutBlanks(day(1).constFirst().text)), qPrintable(text.right(400)));
    QVERIFY2(text.endsWith(QStringLiteral("Страница1из1")), qPrintable(text.right(80)));
}

QTEST_MAIN(TestJournalPrint)
#include "test_journal_print.moc"
