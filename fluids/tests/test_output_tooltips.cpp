/*
 * Checks the workbench's output labels and the tooltip texts built from tables. One window is made
 * for the whole test case, and every listed label, found by object name, must carry a tooltip that
 * is not blank. The table rows each hold a function that builds a tooltip for a given locale; the
 * test calls it and checks that the tooltip contains the expected quoted fragment, including the
 * locale's decimal separator.
 */
#include "fluids/hypovolemia.h"
#include "fluids/shock_index_pick.h"
#include "fluids/solution_kinds.h"
#include "fluids_test_support.h"

#include <QLabel>
#include <QTest>

#include <functional>
#include <memory>

using namespace fluids;

// Every output label of the workbench tells in its tooltip how its figure is computed;
// where the figure comes from a table, the tooltip is built from that table and shows its
// values with the locale's decimal separator.

using TooltipOf = std::function<QString(const QLocale &)>;
// Registers the std::function type so a QTest column can hold a tooltip builder.
Q_DECLARE_METATYPE(TooltipOf)

class TestOutputTooltips : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyOutputHasATooltip_data();
    void everyOutputHasATooltip();
    void tableTooltipsShowTheTable_data();
    void tableTooltipsShowTheTable();

private:
    // Shared by every row of both tests; made in initTestCase and destroyed in cleanupTestCase.
    std::unique_ptr<TfrmHypovolemia> m_window;
};

void TestOutputTooltips::initTestCase()
{
    m_window = std::make_unique<TfrmHypovolemia>();
}

void TestOutputTooltips::cleanupTestCase()
{
    m_window.reset();
}

void TestOutputTooltips::everyOutputHasATooltip_data()
{
    QTest::addColumn<QString>("output");

    // By panel and page, in the order the window writes them.
    const char *outputs[] = { // the patient panel
        "lblkg", "lblVol1", "lblVol2", "lblVol3", "lblVol4", "lblVol5", "lblBL1",
        // "индекс Альговера" and the blood-loss panel
        "lblAlg1", "lblAlg2", "lblAlg3", "lblBL5", "lblBL6", "lblBL7",
        // "инфузии"
        "lblSolVolum0", "lblSolVolum1", "lblSolVolum2", "lblRatio0", "lblRatio1", "lblRatio2", "lblEdema0", "lblEdema1",
        "lblEdema2", "lblEdema00", "lblEdema10", "lblEdema20",
        // "кровопотеря"
        "lblHbEnd", "lblInfuz1", "lblInfuz2", "lblInfuz3", "lblBloodAdd1", "lblBloodAdd", "lblBloodAdd2",
        // "сектора"
        "lblSol0", "lblSol1", "lblSol2", "lblSol00", "lblSol10", "lblSol20", "lblSol01", "lblSol11", "lblSol21",
        // "калькулятор"
        "lblGG1", "lblGG2", "lblGG3", "lblGG4"
    };
    // Each row name is prefixed with the window's object name, so a failing label shows where it
    // lives.
    for (const char *output : outputs)
        QTest::addRow("frmHypovolemia.%s", output) << QString::fromLatin1(output);
}

void TestOutputTooltips::everyOutputHasATooltip()
{
    QFETCH(QString, output);

    const auto *label = m_window->findChild<QLabel *>(output);
    // A label that cannot be found fails with its name instead of being dereferenced as null.
    QVERIFY2(label, qPrintable(output));
    // The tooltip is trimmed first, so a tooltip made only of white space counts as missing.
    QVERIFY2(!label->toolTip().trimmed().isEmpty(), qPrintable(output));
}

void TestOutputTooltips::tableTooltipsShowTheTable_data()
{
    QTest::addColumn<TooltipOf>("tooltipOf");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("shown"); // the part of the tooltip that quotes the table

    // pickTooltips builds its texts for the given locale; this row reads the lossPercent field,
    // and the row below reads the lossClass field.
    const TooltipOf lossPercent = [](const QLocale &locale) { return pickTooltips(locale).lossPercent; };
    QTest::newRow("shock-index table, decimal comma")
        << lossPercent << russian
        << QStringLiteral("10 от 0,78, 15 от 0,85, 18 от 0,9, 20 от 1, 24 от 1,1, 25 от 1,2, 30 от 1,3, 35 от 1,4, "
                          "40 от 1,5, 45 от 1,6, 48 от 1,7, 50 от 1,8, 52 от 1,9, 55 от 2; ниже — 0");
    // Only the start of the table is quoted; that is enough to show 0.78 and 1.1 written with a
    // point in the C locale.
    QTest::newRow("shock-index table, decimal point")
        << lossPercent << QLocale::c() << QStringLiteral("10 от 0.78, 15 от 0.85, 18 от 0.9, 20 от 1, 24 от 1.1");
    QTest::newRow("loss classes")
        << TooltipOf([](const QLocale &locale) { return pickTooltips(locale).lossClass; }) << russian
        << QStringLiteral("нет при 0, класс I (малая) — больше 0, класс II (средняя) — от 15 %, класс III (большая) — "
                          "от 30 %, класс IV (массивная) — от 40 %");
    QTest::newRow("glucose in plasma") << TooltipOf([](const QLocale &locale) {
        return solutionShareTooltip(0, Sector::Plasma, locale);
    }) << russian << QStringLiteral("плазма / общий объём воды");
    QTest::newRow("crystalloids in the interstitial space")
        << TooltipOf([](const QLocale &locale) { return solutionShareTooltip(1, Sector::Interstitial, locale); })
        << russian << QStringLiteral("интерстициальный объём / внеклеточный объём");
    // Shares that are constants show as the bare figure: "0" here and "1" for the next row.
    QTest::newRow("crystalloids in the cells")
        << TooltipOf([](const QLocale &locale) { return solutionShareTooltip(1, Sector::Cells, locale); }) << russian
        << QStringLiteral("0");
    QTest::newRow("colloids in plasma") << TooltipOf([](const QLocale &locale) {
        return solutionShareTooltip(2, Sector::Plasma, locale);
    }) << russian << QStringLiteral("1");
}

void TestOutputTooltips::tableTooltipsShowTheTable()
{
    QFETCH(TooltipOf, tooltipOf);
    QFETCH(QLocale, locale);
    QFETCH(QString, shown);

    const QString tooltip = tooltipOf(locale);
    // The check uses a containment test rather than equality, so wording around the quoted
    // fragment may change; on failure the whole tooltip is printed.
    QVERIFY2(tooltip.contains(shown), qPrintable(tooltip));
}

QTEST_MAIN(TestOutputTooltips)
#include "test_output_tooltips.moc"
