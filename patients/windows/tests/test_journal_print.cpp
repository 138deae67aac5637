// A printed day of the journal read back with pdftotext -bbox: every word inside the margins,
// no two words on top of each other, every entry whole and in order, a heading and a page number
// on every page; printed both as a PDF file and on a printer set up as the journal window sets
// it up. A PDF that cannot be written whole leaves no file behind, and what was there stays.

#include "patients/windows/journal_print.h"
#include "testing/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <sys/stat.h>

using patients::JournalEntry;
using patients::JournalPageHeading;

namespace
{

// One word as pdftotext -bbox reports it; page is the number of page tags seen before it, so it
// counts from 1.
struct Word {
    int page = 0;
    QRectF box; // in points
    QString text;
};

struct ReadBack {
    // Holds the size of the last page tag read; all pages are checked to be A4 through it.
    QSizeF pageSize; // in points
    // Stays zero when pdftotext fails or times out, so the callers' page checks fail rather than
    // pass on nothing.
    int pages = 0;
    QList<Word> words;
};

QString unescaped(QString text)
{
    // "&amp;" is undone last, so an escaped "&amp;lt;" comes back as the text "&lt;" and not as
    // "<".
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
    // Waits up to a minute; a timeout or a non-zero exit returns the empty result.
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
        return read;
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // One pattern matches either a page tag (groups 1–2) or a word with its box and text (groups
    // 3–7), in document order.
    static const QRegularExpression tag(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                       "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (const QRegularExpressionMatch &match : tag.globalMatch(html)) {
        // Group 1 is non-empty only for a page tag.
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
    // pdftotext gives words without the blanks between them, so every expected text is stripped of
    // all whitespace before comparing.
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// A day of COUNT entries; every tenth carries a comment of 1,024 characters, every fifth of them
// a single word of that length, and the seventh is marked erroneous.
QList<JournalEntry> day(int count)
{
    QList<JournalEntry> entries;
    // Entries one minute apart from 00:30 local time, kept in UTC; day(200) runs to 03:49.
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
        // i = 3, 13, 23, … carry a comment; of these, 3, 53, 103 and 153 get one unbroken word of
        // 1,024 letters, which the printer must break to stay inside the margins.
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
        // Only index 7 (id 8) is marked, an hour after its own time.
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
    void dayOnA4_data();
    void dayOnA4();
    void unwrittenPdfLeavesNoFile_data();
    void unwrittenPdfLeavesNoFile();
    void rowsPrintTheirLastState();
    void longHeadingCutToItsPage_data();
    void longHeadingCutToItsPage();
};

void TestJournalPrint::dayOnA4_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("onPrinter");
    // One entry checks a single page; 200 entries with long comments force page breaks.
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
        // A high-resolution printer set up by useJournalPage and then sent to a PDF file, so the
        // printer path is read back the same way as writeJournalDayPdf.
        QPrinter printer(QPrinter::HighResolution);
        patients::useJournalPage(printer);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // Its result must be greater than 1 here.
        QVERIFY(patients::paintJournalDay(printer, heading, entries, QLocale()) > 1);
    } else {
        QVERIFY(patients::writeJournalDayPdf(pdf, heading, entries, QLocale()));
    }

    const ReadBack read = readBack(pdf);
    QVERIFY(read.pages >= 1);
    // A4 is 595 × 842 points once rounded.
    QCOMPARE(qRound(read.pageSize.width()), 595); // A4 in points
    QCOMPARE(qRound(read.pageSize.height()), 842);
    // A 15 mm margin in points: 15 / 25.4 × 72 ≈ 42.5.
    const qreal margin = 15 / 25.4 * 72;
    const QRectF inside = QRectF(QPointF(0, 0), read.pageSize).adjusted(margin, margin, -margin, -margin);
    for (const Word &word : read.words) {
        // Half a point of slack absorbs rounding in the boxes pdftotext reports.
        QVERIFY2(inside.adjusted(-0.5, -0.5, 0.5, 0.5).contains(word.box),
            qPrintable(QStringLiteral("%1 on page %2 outside the margins").arg(word.text).arg(word.page)));
    }
    for (qsizetype i = 0; i < read.words.size(); ++i) {
        // The inner loop stops at the first word of another page, relying on readBack appending
        // words in page order.
        for (qsizetype j = i + 1; j < read.words.size() && read.words[j].page == read.words[i].page; ++j) {
            const QRectF common = read.words[i].box.intersected(read.words[j].box);
            // Two boxes count as overlapping only when their intersection is at least half a point
            // in both width and height; boxes that merely touch pass.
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
        // The part between the heading and the page number, joined over all pages, must be every
        // entry exactly once and in order.
        body += text.mid(headingText.size(), text.size() - headingText.size() - number.size());
    }
    QString expected;
    for (const JournalEntry &entry : entries) {
        // Each entry is expected as its local short time, program, "—" and window, then its text,
        // then the mark line if it is marked erroneous.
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

namespace
{

// Three ways the PDF cannot be written: the parent folder does not exist, a folder holds the
// file's name, or the file size is capped.
enum class Obstacle { MissingFolder, FolderInTheWay, FullDisk };

} // namespace

void TestJournalPrint::unwrittenPdfLeavesNoFile_data()
{
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<bool>("earlierFile");
    QTest::newRow("folder missing") << Obstacle::MissingFolder << false;
    QTest::newRow("a folder of that name") << Obstacle::FolderInTheWay << false;
    QTest::newRow("disk full") << Obstacle::FullDisk << false;
    QTest::newRow("disk full, an earlier file") << Obstacle::FullDisk << true;
}

void TestJournalPrint::unwrittenPdfLeavesNoFile()
{
    QFETCH(Obstacle, obstacle);
    QFETCH(bool, earlierFile);
    QTemporaryDir dir;
    QString pdf = dir.filePath(QStringLiteral("day.pdf"));
    if (obstacle == Obstacle::MissingFolder)
        pdf = dir.filePath(QStringLiteral("gone/day.pdf"));
    if (obstacle == Obstacle::FolderInTheWay)
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("day.pdf")));
    const QByteArray earlier = "an earlier day";
    if (earlierFile) {
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
    }
    // Listed before the write, hidden entries included, so a leftover temporary file would also
    // break the comparison after it.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    const JournalPageHeading heading { QStringLiteral("ИБ-17"), QStringLiteral("Иванов"), QDate(2026, 12, 13) };
    std::optional<testing::FileSizeLimit> fullDisk;
    // The limit is set only for FullDisk and is lifted by the reset below, before the folder is
    // read again.
    if (obstacle == Obstacle::FullDisk)
        fullDisk.emplace(16 * 1024); // room for the PDF's first pages, not for 200 entries
    const bool written = patients::writeJournalDayPdf(pdf, heading, day(200), QLocale());
    fullDisk.reset();
    QVERIFY(!written);
    // The write must report failure and the folder must list exactly as before.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    // A file already there under that name must keep its old bytes.
    if (earlierFile) {
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), earlier);
    }
}

// A piece of work prints as its last state under a title with its key figure and its count of
// entries; an entry marked erroneous prints whole with its mark's time and reason.
void TestJournalPrint::rowsPrintTheirLastState()
{
    QList<JournalEntry> entries;
    const QDateTime start(QDate(2026, 12, 13), QTime(9, 0));
    // Four entries one minute apart from 09:00, all of the same program, window and opening "a",
    // with sums 4 to 7.
    for (int i = 0; i < 4; ++i) {
        JournalEntry entry;
        entry.id = i + 1;
        entry.time = start.addSecs(i * 60).toUTC();
        entry.program = QStringLiteral("tavrel");
        entry.window = QStringLiteral("SOFA");
        entry.opening = QStringLiteral("a");
        entry.text = QStringLiteral("SOFA — выбор %1\nСумма баллов: %2\n").arg(i).arg(4 + i);
        entry.keyFigures = { { QStringLiteral("Сумма баллов"), QString::number(4 + i), QString() } };
        entries << entry;
    }
    // The last entry is marked ten minutes after its time, with a reason.
    entries[3].markedErroneous = entries[3].time.addSecs(600);
    entries[3].markReason = QStringLiteral("не тот пациент");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("day.pdf"));
    const JournalPageHeading heading { QStringLiteral("ИБ-17"), QString(), QDate(2026, 12, 13) };
    QVERIFY(patients::writeJournalDayPdf(pdf, heading, entries, QLocale()));

    QString text;
    for (const Word &word : readBack(pdf).words)
        text += word.text;
    const auto at
        = [](const QDateTime &time) { return QLocale().toString(time.toLocalTime().time(), QLocale::ShortFormat); };
    // Entries 0–2 are expected to print once, as entry 2 titled with its sum 6 and "3 изменения",
    // followed by entry 3 on its own with sum 7 and the mark's time and reason.
    const QString expected = withoutBlanks(at(entries[2].time) + QStringLiteral("tavrel — SOFA — 6 · 3 изменения")
        + entries[2].text + at(entries[3].time) + QStringLiteral("tavrel — SOFA — 7") + entries[3].text
        + QStringLiteral("Запись отмечена как ошибочная ")
        + QLocale().toString(entries[3].markedErroneous->toLocalTime(), QLocale::ShortFormat)
        + QStringLiteral(". Причина: не тот пациент"));
    QVERIFY2(text.contains(expected), qPrintable(text));
    // Earlier states must not print; "выбор 0" appears as "выбор0" once blanks are gone.
    QVERIFY(!text.contains(QStringLiteral("выбор0")));
}

void TestJournalPrint::longHeadingCutToItsPage_data()
{
    QTest::addColumn<int>("nameLength");
    // A positive length gives one word of that many letters "Ж"; a negative one gives "Жж "
    // repeated 100000 / 3 = 33,333 times.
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
    // With umask 022 a file would normally be readable by group and others; the write must still
    // leave it to the owner. The previous mask is restored afterwards.
    const mode_t previous = ::umask(022);
    QVERIFY(patients::writeJournalDayPdf(pdf, heading, day(1), QLocale()));
    ::umask(previous);
    QCOMPARE(
        QFile::permissions(pdf) & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner); // owner, group, others
    const ReadBack read = readBack(pdf);
    // However long the name, the heading plus one entry must fit on a single page.
    QCOMPARE(read.pages, 1);
    QString text;
    for (const Word &word : read.words)
        text += word.text;
    QVERIFY2(text.startsWith(QStringLiteral("Журналрасчетов—ИБ-17Ж")), qPrintable(text.left(80)));
    QVERIFY2(text.contains(QStringLiteral("…")), qPrintable(text.left(400)));
    // The entry's text must survive whole below the cut heading.
    QVERIFY2(text.contains(withoutBlanks(day(1).constFirst().text)), qPrintable(text.right(400)));
    QVERIFY2(text.endsWith(QStringLiteral("Страница1из1")), qPrintable(text.right(80)));
}

QTEST_MAIN(TestJournalPrint)
#include "test_journal_print.moc"
