/*
 * Checks output-field tooltips in two ways. everyOutputHasATooltip makes each calculator window
 * from a plain factory pointer and requires every named output control to carry a tooltip with
 * more than blanks. tableTooltipsShowTheTable calls a tooltip builder for a locale and requires
 * the text to contain a quoted stretch of its table, so a changed value or separator fails the
 * row. The first table gets one row per window and output from addOutputs; the second pairs each
 * builder with the locale to build it for.
 */
#include "dosing/doza.h"
#include "dosing/form2.h"
#include "fluid_therapy/acute_blood_loss.h"
#include "fluid_therapy/blood_loss_replacement.h"
#include "fluid_therapy/fluid_requirement.h"
#include "fluid_therapy/hbalans.h"
#include "fluid_therapy/hemorrfrm.h"
#include "fluid_therapy/infus0frm.h"
#include "fluid_therapy/infus1frm.h"
#include "fluid_therapy/infusfrm.h"
#include "fluid_therapy/intraoperative_infusion.h"
#include "fluid_therapy/water_balance.h"
#include "nutrition/epit.h"
#include "nutrition/nutrition_factors.h"
#include "nutrition/nutrition_needs.h"
#include "nutrition/pep.h"
#include "nutrition/solutions.h"
#include "nutrition/spit.h"
#include "nutrition/trof1.h"
#include "scores/apach.h"
#include "scores/glasgow_scale.h"
#include "scores/gsc.h"
#include "scores/sofa.h"
#include "scores/sofa_score.h"
#include "test_support.h"

#include <QTest>

#include <functional>
#include <memory>

// Every output field tells in its tooltip how its figure is computed; where the figure
// comes from a table, the tooltip is built from that table and shows its values.

using namespace test_support;

using WindowFactory = QWidget *(*)();
// make<Window> captures nothing, so a plain function pointer serves as a factory; registering the
// type lets it travel in a QTest column.
Q_DECLARE_METATYPE(WindowFactory)
using TooltipOf = std::function<QString(const QLocale &)>;
// Builders take the locale so one table can be checked with a decimal comma and with a point.
// std::function lets free functions and lambdas that fix a part or organ share one column.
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

namespace
{

// Returned as a plain QWidget so that one pointer type covers every window class.
template <class Window> QWidget *make()
{
    return new Window;
}

// Adds one row per output, named "window.output", so a failing row tells which control lacks its
// tooltip. The output is the control's object name, as looked up by controlOf.
void addOutputs(const char *window, WindowFactory factory, std::initializer_list<const char *> outputs)
{
    for (const char *output : outputs)
        QTest::addRow("%s.%s", window, output) << factory << QString::fromLatin1(output);
}

} // namespace

// Each list holds the object names of one window's output controls; a name that matches no control
// fails its row.
void TestOutputTooltips::everyOutputHasATooltip_data()
{
    QTest::addColumn<WindowFactory>("factory");
    QTest::addColumn<QString>("output");

    addOutputs("infus0frm", &make<Infus0Frm>, { "Label18", "Label19", "Label20", "Label21", "Label25", "Label27" });
    addOutputs("infusFrm", &make<InfusFrm>, { "Label21", "Label34", "Label35", "Label36", "Label27", "Label30" });
    addOutputs("infus1frm", &make<Infus1Frm>, { "Label18", "Label19", "Label9", "Label17", "Label11" });
    addOutputs("hbalans", &make<Hbalans>, { "Label11", "Label13", "Label15", "Label17" });
    addOutputs("hemorrfrm", &make<HemorrFrm>, { "Label14", "Label15", "Label13", "Label12", "Label10", "Label11" });
    addOutputs("trof1", &make<Trof1>,
        { "Label10", "Label11", "Label13", "Label15", "Label17", "Label21", "Label18", "Label24", "Label26" });
    addOutputs("pep", &make<Pep>, { "Label2", "Label9", "Label4", "Label10", "Label6", "Label11", "Label14" });
    addOutputs("epit", &make<Epit>, { "Label3", "Label5" });
    addOutputs("spit", &make<Spit>,
        { "Label10", "Label15", "Label11", "Label16", "Label12", "Label17", "Label13", "Label14", "Label18" });
    addOutputs("doza", &make<Doza>, { "Label7", "Label9", "Text1", "Text2", "Text3" });
    addOutputs("Form2", &make<Form2>, { "Label8", "Label9", "Label10", "Label16", "Label20" });
    // The three Glasgow windows share the same four outputs, so one loop adds them under their own
    // window names.
    for (const auto &[window, factory] : { std::pair { "gsc", &make<Gsc> }, std::pair { "gscap", &make<GscAp> },
             std::pair { "gscsofa", &make<GscSofa> } })
        addOutputs(window, factory, { "Label3", "Label4", "Label5", "Label2" });
    addOutputs("apach", &make<Apach>, { "sad", "Label8", "Label20", "Label22" });
    addOutputs("sofa", &make<Sofa>,
        { "Label7", "Label8", "Label9", "Label10", "Label11", "Label12", "Label13", "Label14", "Label16" });
}

void TestOutputTooltips::everyOutputHasATooltip()
{
    QFETCH(WindowFactory, factory);
    QFETCH(QString, output);

    // The window is owned for this row only and deleted at its end. It is never shown and no
    // computation runs, so the tooltip must already be there once the window is constructed.
    const std::unique_ptr<QWidget> window(factory());
    const QWidget *control = controlOf(window.get(), output);
    // A missing control fails the row with the output's name instead of being dereferenced.
    QVERIFY2(control, qPrintable(output));
    // trimmed() makes a tooltip of blanks count as no tooltip.
    QVERIFY2(!control->toolTip().trimmed().isEmpty(), qPrintable(output));
}

void TestOutputTooltips::tableTooltipsShowTheTable_data()
{
    QTest::addColumn<TooltipOf>("tooltipOf");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("shown"); // a part of the tooltip that quotes the table

    // The C locale gives a decimal point, against the Russian comma, for rows that check the
    // separator follows the locale.
    const QLocale c = QLocale::c();
    const TooltipOf ageBands = &requirementBandsTooltip;
    QTest::newRow("requirement by age band")
        << ageBands << russian()
        << QStringLiteral("30 мл/кг при возрасте до 60 лет включительно, 25 — до 70 "
                          "включительно, 20 — старше");
    // ReplacementPart picks which column of the replacement table the tooltip quotes. Going by the
    // rows, every part has the same six loss bands and only the factors differ.
    const TooltipOf replacementTotal
        = [](const QLocale &locale) { return replacementBandsTooltip(locale, ReplacementPart::Total); };
    QTest::newRow("replacement factor, decimal comma")
        << replacementTotal << russian()
        << QStringLiteral("1 при потере до 200 мл, 1 — до 10 мл/кг, 1,3 — до 20 мл/кг, 1,5 — до 30 мл/кг, 2 — до 35 "
                          "мл/кг, 2,5 — свыше 35 мл/кг");
    // The same total factors as the row above, built for the C locale: only the separator changes,
    // "1,3" becoming "1.3".
    QTest::newRow("replacement factor, decimal point")
        << replacementTotal << c
        << QStringLiteral("1 при потере до 200 мл, 1 — до 10 мл/кг, 1.3 — до 20 мл/кг, 1.5 — до 30 мл/кг, 2 — до 35 "
                          "мл/кг, 2.5 — свыше 35 мл/кг");
    QTest::newRow("blood products share")
        << TooltipOf(
               [](const QLocale &locale) { return replacementBandsTooltip(locale, ReplacementPart::BloodProducts); })
        << russian()
        << QStringLiteral("0 при потере до 200 мл, 0 — до 10 мл/кг, 0,5 — до 20 мл/кг, 0,4 — до 30 мл/кг, 0,4 — до 35 "
                          "мл/кг, 0,4 — свыше 35 мл/кг");
    QTest::newRow("colloid share")
        << TooltipOf([](const QLocale &locale) { return replacementBandsTooltip(locale, ReplacementPart::Colloids); })
        << russian()
        << QStringLiteral("0 при потере до 200 мл, 0,5 — до 10 мл/кг, 0,25 — до 20 мл/кг, 0,3 — до 30 мл/кг, 0,3 — "
                          "до 35 мл/кг, 0,3 — свыше 35 мл/кг");
    QTest::newRow("crystalloid share")
        << TooltipOf(
               [](const QLocale &locale) { return replacementBandsTooltip(locale, ReplacementPart::Crystalloids); })
        << russian()
        << QStringLiteral("1 при потере до 200 мл, 0,5 — до 10 мл/кг, 0,25 — до 20 мл/кг, 0,3 — до 30 мл/кг, 0,3 — "
                          "до 35 мл/кг, 0,3 — свыше 35 мл/кг");
    // This row and the next quote different tables from the same total tooltip, so that one text
    // must list both the circuit-loss and the wound-loss values.
    QTest::newRow("intra-operative circuit loss")
        << TooltipOf([](const QLocale &locale) { return intraoperative_infusion::tooltips(locale).total; }) << russian()
        << QStringLiteral(
               "с согр. и увл. газовой смеси — 0; без согр. и увл. газовой смеси — 40; спонтанное дыхание — 0");
    QTest::newRow("intra-operative wound loss")
        << TooltipOf([](const QLocale &locale) { return intraoperative_infusion::tooltips(locale).total; }) << russian()
        << QStringLiteral(
               "минимальная (грыжесечение) — 2; умеренная (холецистэктомия) — 4; тяжелая (резекция кишки) — 6");
    QTest::newRow("water balance requirement by age group")
        << TooltipOf([](const QLocale &locale) { return water_balance::tooltips(locale).requirement; }) << russian()
        << QStringLiteral("<65 — 30; 65-75 — 25; >75 — 20");
    QTest::newRow("blood volume by sex") << TooltipOf([](const QLocale &locale) {
        return acute_blood_loss::tooltips(locale).bloodVolume;
    }) << russian() << QStringLiteral("женский — 65; мужской — 75");
    // Only the factor separators differ between this row and the next; the surrounding words stay
    // the same in both locales.
    QTest::newRow("activity factors, decimal comma")
        << TooltipOf(&trofic::activityFactorsTooltip) << russian()
        << QStringLiteral("постельный режим 1,1; палатный режим 1,2; общий режим 1,3; иначе 0");
    QTest::newRow("activity factors, decimal point")
        << TooltipOf(&trofic::activityFactorsTooltip) << c
        << QStringLiteral("постельный режим 1.1; палатный режим 1.2; общий режим 1.3; иначе 0");
    QTest::newRow("injury factors")
        << TooltipOf(&trofic::injuryFactorsTooltip) << russian()
        << QStringLiteral("небольшие операции 1,1; переломы костей 1,2; большие операции 1,3; перитонит 1,4; сепсис "
                          "1,5; множественные травмы 1,6; ЧМТ 1,7; ожоги до 30% 1,6; ожоги 30-50% 1,7; ожоги 50-70% "
                          "1,8; ожоги 70-90% 1,9; панкреатит 1,7; ничего вышеперечисленного 1,3; пусто 1; иначе 0");
    QTest::newRow("thermal factors") << TooltipOf(&trofic::thermalFactorsTooltip) << russian()
                                     << QStringLiteral("до 38*С 1,1; до 39*С 1,2; до 40*С 1,3; до 41*С 1,4; иначе 1");
    QTest::newRow("lipid shares")
        << TooltipOf(&trofic::lipidSharesTooltip) << russian()
        << QStringLiteral(
               "нет 0,33; пусто 0,33; компенсированная 0,33; субкомпенсированная 0,44; декомпенсированная 0,5");
    QTest::newRow("weight-state factors") << TooltipOf(&trofic::weightStateFactorsTooltip) << russian()
                                          << QStringLiteral("от 90 % 1; от 80 % 1,1; от 70 % 1,2; ниже 1,3");
    QTest::newRow("nutritional states")
        << TooltipOf(&trofic::nutritionalStatesTooltip) << russian()
        << QStringLiteral("до 15 Гипотрофия 3 степени; до 17 Гипотрофия 2 степени; до 19 Гипотрофия 1 степени; до 20 "
                          "Пониженное питание; до 25 Эйтрофия; до 30 Повышенное питание; до 35 Ожирение 1 степени; до "
                          "40 Ожирение 2 степени; выше Ожирение 3 степени");
    QTest::newRow("water by age band")
        << TooltipOf(&trofic::waterPerKgTooltip) << russian()
        << QStringLiteral("30 мл/кг при возрасте до 65 лет включительно; 25 мл/кг при возрасте до 75 лет "
                          "включительно; 20 — старше");
    QTest::newRow("basal metabolism by sex")
        << TooltipOf(&trofic::basalMetabolismTooltip) << russian()
        << QStringLiteral("мужской: масса × 13,7 + 66 + рост × 5 − возраст × 6,8; женский: масса × 9,6 + 655 + рост × "
                          "1,8 − возраст × 4,7");
    QTest::newRow("recommended mass by sex")
        << TooltipOf(&trofic::recommendedMassTooltip) << russian() << QStringLiteral("мужской × 0,2; женский × 0,4");
    // These builders take no locale, so the lambda ignores the one it is given in order to fit the
    // column.
    QTest::newRow("Glasgow motor response")
        << TooltipOf([](const QLocale &) { return glasgow_scale::tooltips().motor; }) << russian()
        << QStringLiteral("сверху вниз 6, 5, 4, 3, 2, 1");
    QTest::newRow("SOFA kidney points")
        << TooltipOf([](const QLocale &) { return sofa_score::pointsTooltip(sofa_score::Organ::Kidneys); }) << russian()
        << QStringLiteral("<100 — 0; 100-170 — 1; 171-299 — 2; 300-400 — 3; >400 — 4; суточный диурез 200-499 мл — "
                          "3; суточный диурез <200 мл — 4");
    // The builder gets no locale, so its point and backslashes are expected unchanged even with
    // the Russian locale.
    QTest::newRow("SOFA circulation points")
        << TooltipOf([](const QLocale &) { return sofa_score::pointsTooltip(sofa_score::Organ::Circulation); })
        << russian() << QStringLiteral("норадреналин <=0.1 мкгр\\кг\\мин — 3; норадреналин >0.1 мкгр\\кг\\мин — 4");
    // Built from a default-made argument; the quoted glucose tooltip has two lines, the formula
    // first and then the concentrations to choose from.
    QTest::newRow("glucose concentrations and rate")
        << TooltipOf([](const QLocale &) { return trofic::solutionTooltips({}).glucoseRate; }) << russian()
        << QStringLiteral("масса × 500 мг/кг/ч / концентрация\nконцентрация выбранного раствора, мг/мл: 100, 200, 250, "
                          "300");
}

void TestOutputTooltips::tableTooltipsShowTheTable()
{
    QFETCH(TooltipOf, tooltipOf);
    QFETCH(QLocale, locale);
    QFETCH(QString, shown);

    const QString tooltip = tooltipOf(locale);
    // Only containment is checked, so a tooltip may add text around the quoted table; on failure
    // the whole tooltip is printed.
    QVERIFY2(tooltip.contains(shown), qPrintable(tooltip));
}

// The rows create widgets, which need a full QApplication rather than the guiless main.
QTEST_MAIN(TestOutputTooltips)
#include "test_output_tooltips.moc"
