#include "main_form_driver.h"
#include "report_page.h"
#include "report_printer.h"
#include "testing/file_size_limit.h"

#include "desktop/clock.h"

#include "desktop/results_copy.h"

#include "desktop/stale_figures.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// What every printed page holds, whatever was computed.
const QStringList fixedTexts {
    QStringLiteral("Стр\\. 1"),
    QStringLiteral("АД, мм рт\\. ст\\.\\s+Рабочее \\(текущее\\)\\s+Возможное \\(по индексу массы\\)"),
    QStringLiteral("Текущий\\s+Оптимальный"),
    QStringLiteral("Вегетативный баланс по индексу Кердо:"),
    QStringLiteral("Адаптационные способности сердечно-сосудистой системы"),
    QStringLiteral("^\\s*Степень"),
    QStringLiteral("^\\s*принад-$"),
    QStringLiteral("^\\s*лежности"),
    QStringLiteral("^\\s*к классу$"),
    QStringLiteral("^\\s*\\(0\\.\\.1\\)$"),
    QStringLiteral("Классы"),
    QStringLiteral("1 класс - удовлетворительная адаптация"),
    QStringLiteral("2 класс - напряжение адаптации"),
    QStringLiteral("3 класс - неудовлетворительная адаптация"),
    QStringLiteral("4 класс - срыв адаптации"),
    QStringLiteral("^Norvik$"),
    QStringLiteral("^Ver\\. 4\\.0 от 03\\.09\\.2002$"),
};

bool holds(const QString &text, const QString &pattern)
{
    return QRegularExpression(pattern, QRegularExpression::MultilineOption).match(text).hasMatch();
}

// A text of exactly `length` characters made of `piece` over and over.
QString repeated(const QString &piece, int length)
{
    return piece.repeated(length / piece.size() + 1).left(length);
}

// The printable area of the page in points: A4 less 20 mm at the sides and 10 mm at the
// top and bottom.
constexpr double pointsPerMm = 72 / 25.4;
const QRectF printableArea(QPointF(20 * pointsPerMm, 10 * pointsPerMm), QPointF(190 * pointsPerMm, 287 * pointsPerMm));

QString described(const PrintedWord &word)
{
    return QStringLiteral("\"%1\" at %2,%3-%4,%5")
        .arg(word.text)
        .arg(word.box.left(), 0, 'f', 1)
        .arg(word.box.top(), 0, 'f', 1)
        .arg(word.box.right(), 0, 'f', 1)
        .arg(word.box.bottom(), 0, 'f', 1);
}

void typeChanges(MainFormDriver &driver, const QStringList &changes)
{
    for (const QString &change : changes) {
        const QString control = change.section(QLatin1Char('='), 0, 0);
        driver.setText(control.toLatin1().constData(), change.section(QLatin1Char('='), 1));
    }
}

QString numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("Строка %1").arg(i, 2, 10, QLatin1Char('0')));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void printedPage_data();
    void printedPage();
    void textsKeepTheirPlaces_data();
    void textsKeepTheirPlaces();
    void unwrittenPdfLeavesNoFile();
};

// The report is dated by the programs' clock, stopped on a day of its own: the day checked
// below, whatever day the test runs.
void TestReport::initTestCase()
{
    desktop::stopClockAt(QDateTime(QDate(2026, 12, 13), QTime(23, 59)));
}

void TestReport::printedPage_data()
{
    QTest::addColumn<QStringList>("changes"); // "Control=text", typed after the first success
    QTest::addColumn<QString>("comments");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    QTest::newRow("after a success") << QStringList() << QStringLiteral("Комментарий врача\nВторая строка")
                                     << QStringList { "Ф\\.И\\.О\\.:\\s+Иванов Иван Иванович", "Возраст, лет:\\s+45$",
                                            "Систолическое\\s+120\\s+126$", "Диастолическое\\s+80\\s+80$",
                                            "Вес, кг\\s+70\\s+71$", "Кердо:\\s+Нормальный баланс$",
                                            "Пульс, уд\\. в мин:\\s+70$", "Рост, см:\\s+170$", "0,031", "0,969",
                                            "^\\s*Комментарий врача\\s+Вторая строка$" }
                                     << QStringList { "Строка", "Внимание" };

    // The results would print beside inputs they were not computed from: no report until they
    // are computed again.
    QTest::newRow("inputs changed without computing again")
        << QStringList { "Edit1=Петров Петр", "Edit3=130" } << QString() << QStringList() << QStringList();

    // Pasted with a line break, the name shows on one line in its field, and so it prints. The
    // name is no input of the results: they stay current.
    QTest::newRow("name with a line break")
        << QStringList { "Edit1=Петров\nПетр" } << QString() << QStringList { "Ф\\.И\\.О\\.:\\s+Петров Петр\\s+Стр" }
        << QStringList { "^\\s*Петр$", "Внимание" };

    // The last line printed ends with a mark: the reader knows there was more.
    QTest::newRow("comments longer than the box")
        << QStringList() << numberedLines(40)
        << QStringList { "^\\s*Строка 01$", "^\\s*Строка 10$", "^\\s*Строка 16…$" }
        << QStringList { "Строка 17", "Строка 40" };
    QTest::newRow("comments that fit carry no mark")
        << QStringList() << numberedLines(16) << QStringList { "^\\s*Строка 16$" } << QStringList { "…" };
}

void TestReport::printedPage()
{
    QFETCH(QStringList, changes);
    QFETCH(QString, comments);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);

    MainFormDriver driver;
    driver.enterExamplePatient();
    QCOMPARE(driver.compute(), QString());
    typeChanges(driver, changes);
    driver.setText("Memo1", comments);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const PrintedReport report = printReport(driver, folder.filePath(QStringLiteral("report.pdf")));
    const bool stale = desktop::StaleFigures::isStale(driver.control<QWidget>("Edit7"));
    QCOMPARE(driver.control<QPushButton>("BitBtn4")->isEnabled(), !stale);
    if (stale) {
        QVERIFY(!report.previewOpened);
        return;
    }
    QVERIFY(report.previewOpened);
    QCOMPARE(report.previewTitle, QStringLiteral("Предварительный просмотр"));
    // No patient is chosen here: the name says what and when.
    QCOMPARE(report.previewFileName, QStringLiteral("адаптация ") + desktop::clockNow().date().toString(Qt::ISODate));
    QCOMPARE(report.previewPages, 1);
    QVERIFY2(holds(report.pdfInfo, QStringLiteral("^Pages:\\s+1$")), qPrintable(report.pdfInfo));
    QVERIFY2(holds(report.pdfInfo, QStringLiteral("^Page size:.*\\(A4\\)$")), qPrintable(report.pdfInfo));

    present += fixedTexts;
    present.append(QStringLiteral("Дата обследования:\\s+13\\.12\\.2026(\\s|$)"));
    for (const QString &pattern : std::as_const(present))
        QVERIFY2(holds(report.text, pattern), qPrintable(pattern + QStringLiteral(" missing from\n") + report.text));
    for (const QString &pattern : std::as_const(absent))
        QVERIFY2(!holds(report.text, pattern), qPrintable(pattern + QStringLiteral(" found in\n") + report.text));
}

// Whatever the fields hold, every word of the page lies inside the margins and no two
// words overlap; a text too long for its place is cut with an ellipsis.
void TestReport::textsKeepTheirPlaces_data()
{
    QTest::addColumn<QStringList>("changes"); // "Control=text", typed after the worked example is computed
    QTest::addColumn<QStringList>("present");

    QTest::newRow("worked example") << QStringList() << QStringList { "Ф\\.И\\.О\\.:\\s+Иванов Иван Иванович\\s+Стр" };

    const QString longName = repeated(QStringLiteral("Константинопольская-Петропавловская Анна "), 180);
    QTest::newRow("long texts with blanks")
        << QStringList { "Edit1=" + longName, "Edit10=" + repeated(QStringLiteral("сорок пять лет "), 120),
               "Edit2=" + repeated(QStringLiteral("семьдесят в покое "), 120),
               "Edit6=" + repeated(QStringLiteral("сто семьдесят сантиметров "), 120),
               "Edit3=" + repeated(QStringLiteral("сто двадцать "), 120),
               "Edit5=" + repeated(QStringLiteral("семьдесят кг "), 120),
               "Memo1=" + repeated(QStringLiteral("Рекомендовано наблюдение. "), 1024) }
        << QStringList { "Ф\\.И\\.О\\.:\\s+Константинопольская-Петропавловская Анна .*\u2026",
               "Возраст, лет:\\s+сорок пять лет .*\u2026", "Пульс, уд\\. в мин:\\s+семьдесят .*\u2026",
               "Рост, см:\\s+сто семьдесят .*\u2026", "Систолическое\\s+сто двадцать .*\u2026\\s+126\\s",
               "Вес, кг\\s+семьд.*\u2026\\s+71\\s" };

    QTest::newRow("long texts without blanks")
        << QStringList { "Edit1=" + QString(180, QChar(0x0416)), "Edit10=" + QString(120, QLatin1Char('4')),
               "Edit2=" + QString(120, QLatin1Char('7')), "Edit6=" + QString(120, QLatin1Char('1')),
               "Edit4=" + QString(120, QLatin1Char('8')), "Edit5=" + QString(120, QLatin1Char('9')),
               "Memo1=" + QString(1024, QChar(0x0428)) }
        << QStringList { "Ф\\.И\\.О\\.:\\s+ЖЖЖ+\u2026", "Возраст, лет:\\s+444+\u2026",
               "Пульс, уд\\. в мин:\\s+777+\u2026", "Рост, см:\\s+111+\u2026", "Диастолическое\\s+888+\u2026\\s+80$",
               "Вес, кг\\s+999+\u2026\\s+71\\s", "^\\s*ШШШ+$" };
}

void TestReport::textsKeepTheirPlaces()
{
    QFETCH(QStringList, changes);
    QFETCH(QStringList, present);

    MainFormDriver driver;
    driver.enterExamplePatient();
    QCOMPARE(driver.compute(), QString());
    typeChanges(driver, changes);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Texts no computation takes leave the results stale, and "Отчет" waits: the page is
    // printed from the window's texts through the report form.
    ReportContent content;
    const auto shown = [&driver](const char *field) { return driver.control<QLineEdit>(field)->displayText(); };
    content.name = shown("Edit1");
    content.age = shown("Edit10");
    content.systolic = shown("Edit3");
    content.diastolic = shown("Edit4");
    content.expectedSystolic = shown("Edit7");
    content.expectedDiastolic = shown("Edit8");
    content.mass = shown("Edit5");
    content.optimalMass = shown("Edit9");
    content.kerdoRating = driver.text("Label14");
    content.pulse = shown("Edit2");
    content.height = shown("Edit6");
    content.comments = driver.text("Memo1");
    content.memberships = driver.form().classMembership();
    content.date = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    const PrintedReport report = changes.isEmpty() ? printReport(driver, pdf) : printReportOf(content, pdf);
    QVERIFY(report.previewOpened);
    QVERIFY2(!report.words.isEmpty(), qPrintable(report.text));

    const double tolerance = 0.5; // points
    const QRectF allowed = printableArea.adjusted(-tolerance, -tolerance, tolerance, tolerance);
    for (const PrintedWord &word : report.words)
        QVERIFY2(allowed.contains(word.box), qPrintable(described(word) + QStringLiteral(" crosses the margins")));
    for (qsizetype i = 0; i < report.words.size(); ++i) {
        for (qsizetype j = i + 1; j < report.words.size(); ++j) {
            const QRectF common = report.words[i].box.intersected(report.words[j].box);
            QVERIFY2(common.width() < tolerance || common.height() < tolerance,
                qPrintable(described(report.words[i]) + QStringLiteral(" overlaps ") + described(report.words[j])));
        }
    }

    present += fixedTexts;
    for (const QString &pattern : std::as_const(present))
        QVERIFY2(holds(report.text, pattern), qPrintable(pattern + QStringLiteral(" missing from\n") + report.text));
}

// A report PDF that cannot be written whole leaves no file behind, and what was there stays.
void TestReport::unwrittenPdfLeavesNoFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    const QByteArray earlier = "an earlier report";
    {
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
    }
    ReportContent content;
    content.name = QStringLiteral("Иванов Иван Иванович");
    bool written = true;
    {
        const testing::FileSizeLimit limit(4 * 1024); // less than the page's fonts alone
        written = writeReportPdf(pdf, 1200, content, QLocale());
    }
    QVERIFY(!written);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList { QStringLiteral("report.pdf") });
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), earlier);
}

QTEST_MAIN(TestReport)
#include "test_cardio_report.moc"
