/*
 * Tests replacement planning after a blood loss. pickShockIndex estimates the loss from heart rate
 * and systolic pressure, writes the page of infusion volumes, then plans crystalloids, colloids
 * and blood from the starting Hb and writes the blood-loss page. The two helpers flatten each page
 * into strings so a whole page compares at once, with an unwritten optional shown as a marker. The
 * infusion page is written first, so a fault in the plan leaves it in place, while a refused input
 * writes nothing and keeps the model's earlier pick. The CWaterElectrolits steps are also called
 * one by one.
 */
#include "fluids/clswaterelectrolits.h"
#include "fluids/floating_point_fault.h"
#include "fluids/number_text.h"
#include "fluids/replacement_pages.h"
#include "fluids/shock_index_pick.h"

#include "fluids_test_support.h"

#include <QTest>

using namespace fluids;

namespace
{

// A marker that no real output produces, so an optional left empty differs from an empty string
// that was written.
const QString notWritten = QStringLiteral("(not written)");

// The page "инфузии": the volumes, the ratios, the growths and their per cents, each by kind.
QStringList infusionPage(const ReplacementPages &pages)
{
    QStringList texts;
    // Four rows of three kinds each give 12 texts, listed row by row.
    for (const PerSolutionKind *row : { &pages.volume, &pages.ratio, &pages.edema, &pages.edemaPercent }) {
        for (const std::optional<QString> &text : *row)
            texts << text.value_or(notWritten);
    }
    return texts;
}

// The page "кровопотеря": Hb at the end, the infusions and their sum, the blood and its ratio.
QStringList bloodLossPage(const ReplacementPages &pages)
{
    // Seven texts, in the order they appear on the page.
    QStringList texts;
    for (const std::optional<QString> *text : { &pages.hbEnd, &pages.crystalloids, &pages.colloids,
             &pages.infusionTotal, &pages.redCellMass, &pages.wholeBlood, &pages.bloodRatio })
        texts << text->value_or(notWritten);
    return texts;
}

} // namespace

// The pages "инфузии" and "кровопотеря" after a pick, for a man of 70 kg (blood volume 4900 ml).
class TestReplacement : public QObject
{
    Q_OBJECT

private slots:
    void pagesAfterAPick_data();
    void pagesAfterAPick();
    void missingHbStopsThePick_data();
    void missingHbStopsThePick();
    void emptyHbOrHtKeepsTheBloodLossPage_data();
    void emptyHbOrHtKeepsTheBloodLossPage();
    void replacementVolumeWritesTheRatioOnlyWhenComputed();
    void haemoglobinDilutedToExactly80TakesNoBlood();
    void zeroMassIsAnInvalidOperationAfterTheInfusionPage();
    void runawayHaemoglobinIsAnOverflow_data();
    void runawayHaemoglobinIsAnOverflow();
    void crystalloidsAre750ForEveryMass_data();
    void crystalloidsAre750ForEveryMass();
};

void TestReplacement::pagesAfterAPick_data()
{
    QTest::addColumn<double>("hr");
    QTest::addColumn<double>("sbp");
    QTest::addColumn<QString>("hb");
    QTest::addColumn<QStringList>("infusion");
    QTest::addColumn<QStringList>("bloodLoss");
    QTest::addColumn<double>("hbAfter");

    // HR 100 over SBP 100 gives a shock index of 1.0 and a loss of 0.2 × 4900 = 980 ml. The kinds
    // take 15, 5 and 1 times the loss, and 3920 ml of growth is 35% of the 11.2 l interstitial
    // space. The end Hb is 120 × 3920 / (3920 + 980 + 600) = 85.53, which stays at or above 80, so
    // no blood is planned.
    QTest::newRow("loss 0.2, 980 ml") << 100.0 << 100.0 << "120"
                                      << QStringList { "14700", "4900", "980", "1:15", "1:5", "1:1", "3920", "3920",
                                             "0", "35,0%", "35,0%", "0,0%" }
                                      << QStringList { "85,53", "750", "980", "1730", "", "", "" }
                                      << 85.527272727272727;
    // Here 120 × 2205 / (2205 + 2695 + 600) is about 48, below 80, so red cell mass and whole
    // blood are planned and the ratio text appears. hbAfter is the Hb once that blood is counted.
    QTest::newRow("loss 0.55, 2695 ml, blood added")
        << 140.0 << 70.0 << "120"
        << QStringList { "40425", "13475", "2695", "1:15", "1:5", "1:1", "10780", "10780", "0", "96,25%", "96,25%",
               "0,0%" }
        << QStringList { "105,43", "750", "1625", "2375", "612", "1070", "[кровопотеря мл]:[кровь мл]=2,5" }
        << (264.6 + 428.1) / 6.57025;
    QTest::newRow("loss 0.24, 1176 ml, Hb 90")
        << 110.0 << 100.0 << "90"
        << QStringList { "17640", "5880", "1176", "1:15", "1:5", "1:1", "4704", "4704", "0", "42,0%", "42,0%", "0,0%" }
        << QStringList { "104,26", "750", "370", "1120", "460", "806", "[кровопотеря мл]:[кровь мл]=1,5" }
        << (335.16 + 322.26) / 6.30565;
    // HR 70 over SBP 120 gives no loss: volumes and colloids are empty rather than 0, and the
    // ratios stay "1:". Hb only dilutes through the 600 term: 120 × 4900 / 5500 = 106.91.
    QTest::newRow("no loss") << 70.0 << 120.0 << "120"
                             << QStringList { "", "", "", "1:", "1:", "1:", "", "", "0", "0,0%", "0,0%", "0,0%" }
                             << QStringList { "106,91", "750", "", "750", "", "", "" } << 106.909090909090909;
    // In doubles the whole blood is 739.5000000000001 ml and the colloids exactly 1220.5 ml,
    // their sum with the crystalloids 1970.5 ml: halves away from zero.
    QTest::newRow("loss 0.40, 1960 ml, halves in doubles")
        << 120.0 << 80.0 << "120"
        << QStringList { "29400", "9800", "1960", "1:15", "1:5", "1:1", "7840", "7840", "0", "70,0%", "70,0%", "0,0%" }
        << QStringList { "103,95", "750", "1221", "1971", "423", "740", "[кровопотеря мл]:[кровь мл]=2,7" }
        << 103.95063707027806;
}

void TestReplacement::pagesAfterAPick()
{
    QFETCH(double, hr);
    QFETCH(double, sbp);
    QFETCH(QString, hb);
    QFETCH(QStringList, infusion);
    QFETCH(QStringList, bloodLoss);
    QFETCH(double, hbAfter);

    CWaterElectrolits model = manOf70();
    const std::optional<ShockIndexPick> pick
        = pickShockIndex(model, { hr, sbp }, { hb, QStringLiteral("40") }, russian);
    QVERIFY(pick);
    QVERIFY(!pick->outcome.message);
    QCOMPARE(infusionPage(pick->outcome.outputs.pages), infusion);
    QCOMPARE(bloodLossPage(pick->outcome.outputs.pages), bloodLoss);
    // The pick stores the unrounded end Hb in the model, the figure behind the page's two-decimal
    // text.
    QCOMPARE(model.hb, hbAfter);
}

// A starting Hb that reads as 0 would plan negative colloids and blood for the whole loss:
// the input-error box, the focus on Hb, and the point, the loss and the plan of the pick
// before stay, in the model and on the window.
void TestReplacement::missingHbStopsThePick_data()
{
    QTest::addColumn<QString>("hb");
    for (const char *hb : { "", "  ", "abc", "-", ".", "0" })
        QTest::addRow("Hb \"%s\"", hb) << hb;
}

void TestReplacement::missingHbStopsThePick()
{
    QFETCH(QString, hb);

    CWaterElectrolits model = manOf70();
    // A first valid pick sets a loss, a shock index and an Hb. The second pick uses other vitals,
    // so any change it leaked into the model would show.
    QVERIFY(pickShockIndex(model, { 100, 100 }, { QStringLiteral("120"), QStringLiteral("40") }, russian));
    const double loss = model.bloodLoss, shockIndex = model.shockIndex, hbAfter = model.hb;

    const std::optional<ShockIndexPick> pick
        = pickShockIndex(model, { 140, 70 }, { hb, QStringLiteral("40") }, russian);
    QVERIFY(pick);
    QCOMPARE(pick->outcome.message, inputErrorMessage());
    // The focus is given as a pointer to the ReplacementEntry member that holds the Hb text.
    QVERIFY(pick->outcome.focus == &ReplacementEntry::hbText);
    QVERIFY(!pick->point);
    QVERIFY(!pick->classColour);
    const PickedTexts &texts = pick->outcome.outputs;
    QVERIFY(!texts.lossPercent && !texts.bloodLoss && !texts.lossClass && !texts.readouts.shockIndex);
    QCOMPARE(infusionPage(texts.pages), QStringList(12, notWritten));
    QCOMPARE(bloodLossPage(texts.pages), QStringList(7, notWritten));
    QCOMPARE(model.bloodLoss, loss);
    QCOMPARE(model.shockIndex, shockIndex);
    QCOMPARE(model.hb, hbAfter);
}

void TestReplacement::emptyHbOrHtKeepsTheBloodLossPage_data()
{
    QTest::addColumn<QString>("hb");
    QTest::addColumn<QString>("ht");

    QTest::newRow("empty Hb") << ""
                              << "40";
    QTest::newRow("empty Ht") << "120"
                              << "";
}

void TestReplacement::emptyHbOrHtKeepsTheBloodLossPage()
{
    QFETCH(QString, hb);
    QFETCH(QString, ht);

    CWaterElectrolits model = manOf70();
    model.EstimateBloodLoss(100, 100);
    // hb is set to 55 so the test can tell whether the page writer overwrote it. With either text
    // empty only the infusion page is written, and its 14700 shows the loss of 980 ml was used.
    model.hb = 55;
    ReplacementPages pages;
    writeReplacementPages(model, { hb, ht }, russian, pages);
    QCOMPARE(infusionPage(pages).constFirst(), QStringLiteral("14700"));
    QCOMPARE(bloodLossPage(pages), QStringList(7, notWritten));
    QCOMPARE(model.hb, 55.0);
}

void TestReplacement::replacementVolumeWritesTheRatioOnlyWhenComputed()
{
    CWaterElectrolits model = manOf70();
    // 7 is a sentinel: with no loss, ReplacementVolume returns 0 and leaves the out-parameter
    // untouched.
    double ratio = 7;
    QCOMPARE(model.ReplacementVolume(0, ratio), 0.0);
    QCOMPARE(ratio, 7.0);
    model.EstimateBloodLoss(100, 100);
    // After a loss of 980 ml, kind 1 gives 5 × 980 = 4900 and writes its ratio, 5.
    QCOMPARE(model.ReplacementVolume(1, ratio), 4900.0);
    QCOMPARE(ratio, 5.0);
    const InterstitialGrowthResult growth = model.InterstitialGrowth(0);
    QCOMPARE(growth.growth, 3920.0);
    QCOMPARE(growth.percent, 35.0);
}

void TestReplacement::haemoglobinDilutedToExactly80TakesNoBlood()
{
    CWaterElectrolits model = manOf70();
    model.bloodLoss = 1200;
    model.remainingVolume = 3000;
    // 128 × 3000 / (3000 + 1200 + 600) is 80.
    const ReplacementPlan plan = model.PlanReplacement(128, russian);
    // QVERIFY with == demands exactly 80 instead of QCOMPARE's fuzzy match, because this bound
    // decides whether blood is planned. At 80 the whole 1200 ml loss goes to colloids.
    QVERIFY(model.hb == 80.0);
    QCOMPARE(plan.wholeBlood, 0.0);
    QCOMPARE(plan.redCellMass, 0.0);
    QCOMPARE(plan.colloids, 1200.0);
    QCOMPARE(plan.ratioText, QString());

    // A slightly lower start puts the end Hb just under 80, which is enough to plan blood and
    // write the ratio text.
    const ReplacementPlan justBelow = model.PlanReplacement(127.99, russian);
    QVERIFY(justBelow.wholeBlood > 0);
    QVERIFY(justBelow.ratioText.startsWith(QStringLiteral("[кровопотеря мл]:[кровь мл]=")));
}

void TestReplacement::zeroMassIsAnInvalidOperationAfterTheInfusionPage()
{
    CWaterElectrolits model;
    // Mass 0 leaves the blood volume at 0, so a loss of 0.40 is 0 ml. The infusion page is written
    // as in the no-loss row, then the plan fails with an invalid-operation fault before the end Hb
    // is written. Hb stays 120 and the point (120, 80) is still returned.
    model.SetPatient(180, true, 0);
    const std::optional<ShockIndexPick> pick
        = pickShockIndex(model, { 120, 80 }, { QStringLiteral("120"), QStringLiteral("40") }, russian);
    QVERIFY(pick);
    QCOMPARE(pick->outcome.message, floatingPointMessage(FloatingPointFault::InvalidOperation));
    const PickedTexts &texts = pick->outcome.outputs;
    QCOMPARE(texts.lossPercent.value_or(notWritten), QStringLiteral("40,0"));
    QCOMPARE(texts.bloodLoss.value_or(notWritten), QStringLiteral("0,0"));
    QCOMPARE(
        infusionPage(texts.pages), (QStringList { "", "", "", "1:", "1:", "1:", "", "", "0", "0,0%", "0,0%", "0,0%" }));
    QCOMPARE(texts.pages.hbEnd.value_or(notWritten), notWritten);
    QCOMPARE(model.hb, 120.0);
    QCOMPARE(pick->point, QPointF(120, 80));
}

void TestReplacement::crystalloidsAre750ForEveryMass_data()
{
    QTest::addColumn<double>("mass");
    QTest::addColumn<bool>("male");

    QTest::newRow("man 70") << 70.0 << true;
    QTest::newRow("woman 55.5") << 55.5 << false;
    QTest::newRow("man 3.3") << 3.3 << true;
    // A tiny or negative mass, kept as given because the height is 0, still yields 750 ml of
    // crystalloids.
    QTest::newRow("negative ideal mass") << -29.6 << true;
}

void TestReplacement::crystalloidsAre750ForEveryMass()
{
    QFETCH(double, mass);
    QFETCH(bool, male);

    CWaterElectrolits model;
    model.SetPatient(0, male, mass);
    model.EstimateBloodLoss(120, 80);
    const ReplacementPlan plan = model.PlanReplacement(120, russian);
    QCOMPARE(FormatNumber(NumberPattern::WholeOrEmpty, plan.crystalloids, russian), QStringLiteral("750"));
}

void TestReplacement::runawayHaemoglobinIsAnOverflow_data()
{
    QTest::addColumn<QString>("hb");
    QTest::addColumn<QString>("hbEnd"); // empty: the plan stops with the overflow box

    QTest::newRow("pasted 1e308") << "1e308"
                                  << "";
    QTest::newRow("beyond the double range") << "1e999"
                                             << "";
    QTest::newRow("negative") << "-1e308"
                              << "";
    // Figures from 1e15 on stop the plan. 1.5e15 × 3920 / 5500 is about 1.07e15, while 1.4e15
    // gives about 9.98e14 and is still written in full.
    QTest::newRow("diluted to 1.07e15") << "1.5e15"
                                        << "";
    QTest::newRow("diluted to 9.98e14, still a number") << "1.4e15"
                                                        << "997818181818181,88";
    QTest::newRow("diluted to 7.1e12") << "1e13"
                                       << "7127272727272,73";
}

// A starting haemoglobin so large that the plan's figures run away stops the pick with the
// overflow box after the page "инфузии", instead of writing hundreds of digits.
void TestReplacement::runawayHaemoglobinIsAnOverflow()
{
    QFETCH(QString, hb);
    QFETCH(QString, hbEnd);

    CWaterElectrolits model = manOf70();
    const std::optional<ShockIndexPick> pick = pickShockIndex(model, { 100, 100 }, { hb, "40" }, russian);
    QVERIFY(pick);
    const auto &outcome = pick->outcome;
    // The infusion page depends only on the loss, so it reads 14700 whatever the Hb.
    QCOMPARE(outcome.outputs.pages.volume[0].value_or(notWritten), QStringLiteral("14700"));
    if (hbEnd.isEmpty()) {
        QVERIFY(outcome.message);
        QCOMPARE(*outcome.message, floatingPointMessage(FloatingPointFault::Overflow));
        QCOMPARE(outcome.message->text, QStringLiteral("Floating point overflow"));
        QCOMPARE(bloodLossPage(outcome.outputs.pages), QStringList(7, notWritten));
    } else {
        QVERIFY(!outcome.message);
        QCOMPARE(outcome.outputs.pages.hbEnd.value_or(notWritten), hbEnd);
    }
}

// Runs the slots with a QCoreApplication, since no widgets are created.
QTEST_GUILESS_MAIN(TestReplacement)
#include "test_replacement.moc"
