#include "assessment.h"
#include "class_membership.h"
#include "mainunit.h"

#include <QLocale>
#include <QTest>

#include <functional>

// Every output of the assessment window tells in its tooltip how its figure is computed;
// where the figure comes from a table, the tooltip is built from that table and shows its
// values with the locale's decimal separator.

using TooltipOf = std::function<QString(const QLocale &)>;
Q_DECLARE_METATYPE(TooltipOf)

class TestOutputTooltips : public QObject
{
    Q_OBJECT

private slots:
    void everyOutputHasATooltip_data();
    void everyOutputHasATooltip();
    void tableTooltipsShowTheTable_data();
    void tableTooltipsShowTheTable();
};

void TestOutputTooltips::everyOutputHasATooltip_data()
{
    QTest::addColumn<QString>("output");

    // The results, the Kerdo texts and the memberships' chart.
    for (const char *output : { "Edit7", "Edit8", "Edit9", "Edit11", "Label14", "Chart1" })
        QTest::addRow("MainForm.%s", output) << QString::fromLatin1(output);
}

void TestOutputTooltips::everyOutputHasATooltip()
{
    QFETCH(QString, output);

    TMainForm window;
    const auto *control = window.findChild<QWidget *>(output);
    QVERIFY2(control, qPrintable(output));
    QVERIFY2(!control->toolTip().trimmed().isEmpty(), qPrintable(output));
}

void TestOutputTooltips::tableTooltipsShowTheTable_data()
{
    QTest::addColumn<TooltipOf>("tooltipOf");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("shown"); // the part of the tooltip that quotes the table

    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const TooltipOf transitions = &classTransitionsTooltip;
    QTest::newRow("class transitions, decimal comma")
        << transitions << russian
        << QStringLiteral("1→2 у 2,52 (от 2,48 до 2,56), 2→3 у 3,09 (от 3,05 до 3,13), 3→4 у 3,49 (от 3,45 до 3,53)");
    QTest::newRow("class transitions, decimal point")
        << transitions << QLocale::c()
        << QStringLiteral("1→2 у 2.52 (от 2.48 до 2.56), 2→3 у 3.09 (от 3.05 до 3.13), 3→4 у 3.49 (от 3.45 до 3.53)");
    const TooltipOf optimalMass = [](const QLocale &locale) { return assessment::tooltips(locale).optimalMass; };
    QTest::newRow("optimal mass by sex") << optimalMass << russian
                                         << QStringLiteral("× 0,25 + 45 у мужчин, × 0,225 + 40,5 у женщин");
    QTest::newRow("optimal mass by build")
        << optimalMass << russian << QStringLiteral("астеник −7 %, гиперстеник +7 %");
}

void TestOutputTooltips::tableTooltipsShowTheTable()
{
    QFETCH(TooltipOf, tooltipOf);
    QFETCH(QLocale, locale);
    QFETCH(QString, shown);

    const QString tooltip = tooltipOf(locale);
    QVERIFY2(tooltip.contains(shown), qPrintable(tooltip));
}

QTEST_MAIN(TestOutputTooltips)
#include "test_cardio_output_tooltips.moc"
