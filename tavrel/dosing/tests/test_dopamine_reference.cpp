/*
 * Tests the dopamine reference lookups. pageForBand must map each exact band text to its page
 * window, title and warning flag, and pageNamed must return the same page for that window. Inexact
 * band texts must map to no page. A third test checks that the Form1 overview text splits at its
 * blank runs into three paragraphs numbered 1 to 3, which is the split ParagraphLabel shows line
 * by line.
 */
#include "dosing/dopamine_reference.h"

#include <QRegularExpression>
#include <QTest>

class TestDopamineReference : public QObject
{
    Q_OBJECT

private slots:
    void pageForBand_data();
    void pageForBand();
    void overviewParagraphsStartOnLinesOfTheirOwn();
};

void TestDopamineReference::pageForBand_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("window"); // empty: no page opens
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("warning");

    QTest::newRow("up to 5") << "0-5"
                             << "Form3"
                             << "Доза до 5 мкгр/кг/мин" << false;
    // The band reads 6-10 but its page title starts from 5.
    QTest::newRow("6-10 is titled from 5") << "6-10"
                                           << "Form5"
                                           << "Доза дофамина 5-10 мкгр/кг/мин" << false;
    QTest::newRow("10-15") << "10-15"
                           << "Form6"
                           << "Доза дофамина 10-15 мкгр/кг/мин" << false;
    // Only the band above 15 opens a warning page.
    QTest::newRow("above 15 warns") << ">15"
                                    << "Form7"
                                    << "Внимание!!!" << true;
    QTest::newRow("any dose") << "любая"
                              << "Form1"
                              << "Дозы дофамина" << false;
    // An empty choice, a trailing blank or another case all find no page, so matching is exact.
    QTest::newRow("nothing chosen") << ""
                                    << ""
                                    << "" << false;
    QTest::newRow("typed with a trailing blank") << "0-5 "
                                                 << ""
                                                 << "" << false;
    QTest::newRow("typed in other case") << "Любая"
                                         << ""
                                         << "" << false;
}

void TestDopamineReference::pageForBand()
{
    QFETCH(QString, band);
    QFETCH(QString, window);
    QFETCH(QString, title);
    QFETCH(bool, warning);

    const dopamine_reference::Page *page = dopamine_reference::pageForBand(band);
    if (window.isEmpty()) {
        QVERIFY(!page);
        return;
    }
    QVERIFY(page);
    QCOMPARE(page->window, window);
    QCOMPARE(page->title, title);
    QCOMPARE(page->warning, warning);
    // pageNamed must return the very same page object, not just one with equal fields.
    QCOMPARE(dopamine_reference::pageNamed(window), page);
}

void TestDopamineReference::overviewParagraphsStartOnLinesOfTheirOwn()
{
    const dopamine_reference::Page *page = dopamine_reference::pageNamed(QStringLiteral("Form1"));
    QVERIFY(page);
    static const QRegularExpression blankRun(QStringLiteral(" {2,}"));
    QStringList runs;
    // Uses the same two-or-more-blanks pattern as ParagraphLabel, so these are exactly the runs it
    // turns into line breaks.
    for (const QRegularExpressionMatch &match : blankRun.globalMatch(page->text))
        runs.append(QString::number(match.capturedLength()));
    // Two runs, of 13 and 47 blanks, so the text breaks at exactly two places.
    QCOMPARE(runs, (QStringList { "13", "47" }));
    const QStringList paragraphs = page->text.split(blankRun);
    QCOMPARE(paragraphs.size(), 3);
    // Each paragraph must start with its own number: "1. ", "2. " and "3. ".
    for (int i = 0; i < paragraphs.size(); ++i)
        QVERIFY2(paragraphs.at(i).startsWith(QStringLiteral("%1. ").arg(i + 1)), qPrintable(paragraphs.at(i)));
    // Checks the last paragraph's ending, so the final paragraph is whole, with no run inside it
    // splitting it further.
    QVERIFY(paragraphs.at(2).endsWith(QStringLiteral("повышение ОПСС).")));
}

QTEST_GUILESS_MAIN(TestDopamineReference)
#include "test_dopamine_reference.moc"
