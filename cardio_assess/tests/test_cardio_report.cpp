#include "main_form_driver.h"
#include "report_printer.h"

#include <QDate>
#include <QLocale>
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
    void printedPage_data();
    void printedPage();
};

void TestReport::printedPage_data()
{
    QTest::addColumn<QStringList>("changes"); // "Control=text", typed after the first success
    QTest::addColumn<bool>("computeAgain");
    QTest::addColumn<QString>("comments");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    QTest::newRow("after a success") << QStringList() << false << QStringLiteral("Комментарий врача\nВторая строка")
                                     << QStringList { "Ф\\.И\\.О\\.:\\s+Иванов Иван Иванович", "Возраст, лет:\\s+45$",
                                            "Систолическое\\s+120\\s+126$", "Диастолическое\\s+80\\s+80$",
                                            "Вес, кг\\s+70\\s+71$", "Кердо:\\s+Нормальный баланс$",
                                            "Пульс, уд\\. в мин:\\s+70$", "Рост, см:\\s+170$", "0,031", "0,969",
                                            "^\\s*Комментарий врача\\s+Вторая строка$" }
                                     << QStringList { "Строка" };

    QTest::newRow("inputs changed without computing again")
        << QStringList { "Edit1=Петров Петр", "Edit3=130" } << false << QString()
        << QStringList { "Ф\\.И\\.О\\.:\\s+Петров Петр", "Систолическое\\s+130\\s+126$", "0,031", "0,969" }
        << QStringList { "Иванов" };

    // The failed computation also changed inputs: the page shows them beside the emptied
    // results, with the bars of the success before.
    QTest::newRow("after a failure that followed a success")
        << QStringList { "Edit1=Петров Петр", "Edit2=39" } << true << QString()
        << QStringList { "Ф\\.И\\.О\\.:\\s+Петров Петр", "Систолическое\\s+120$", "Диастолическое\\s+80$",
               "Вес, кг\\s+70$", "Пульс, уд\\. в мин:\\s+39$", "0,031", "0,969" }
        << QStringList { "Нормальный баланс", "126", "Иванов" };

    QTest::newRow("comments longer than the box")
        << QStringList() << false << numberedLines(40) << QStringList { "^\\s*Строка 01$", "^\\s*Строка 10$" }
        << QStringList { "Строка 30", "Строка 40" };
}

void TestReport::printedPage()
{
    QFETCH(QStringList, changes);
    QFETCH(bool, computeAgain);
    QFETCH(QString, comments);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);

    MainFormDriver driver;
    driver.enterExamplePatient();
    QCOMPARE(driver.compute(), QString());
    for (const QString &change : std::as_const(changes)) {
        const QString control = change.section(QLatin1Char('='), 0, 0);
        driver.setText(control.toLatin1().constData(), change.section(QLatin1Char('='), 1));
    }
    if (computeAgain)
        QVERIFY(!driver.compute().isEmpty());
    driver.setText("Memo1", comments);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const PrintedReport report = printReport(driver, folder.filePath(QStringLiteral("report.pdf")));
    QVERIFY(report.previewOpened);
    QCOMPARE(report.previewTitle, QStringLiteral("Предварительный просмотр"));
    QCOMPARE(report.previewPages, 1);
    QVERIFY2(holds(report.pdfInfo, QStringLiteral("^Pages:\\s+1$")), qPrintable(report.pdfInfo));
    QVERIFY2(holds(report.pdfInfo, QStringLiteral("^Page size:.*\\(A4\\)$")), qPrintable(report.pdfInfo));

    const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    present += fixedTexts;
    present.append(QStringLiteral("Дата обследования:\\s+") + QRegularExpression::escape(today));
    for (const QString &pattern : std::as_const(present))
        QVERIFY2(holds(report.text, pattern), qPrintable(pattern + QStringLiteral(" missing from\n") + report.text));
    for (const QString &pattern : std::as_const(absent))
        QVERIFY2(!holds(report.text, pattern), qPrintable(pattern + QStringLiteral(" found in\n") + report.text));
}

QTEST_MAIN(TestReport)
#include "test_cardio_report.moc"
