/*
 * Checks the parenteral, enteral and mixed follow-up computations against the worked example's
 * needs record and variants of it. The checks cover rounding rules, faults that empty every
 * output, and runs without current needs. Records start from workedExampleRun; runWith and
 * parenteralRun then overwrite single needs fields or trof1 texts. Each written overload turns an
 * outputs struct into name=value lines, and rows list only the lines they check, passing through
 * linesNamedIn.
 */
#include "nutrition/enteral.h"
#include "nutrition/mixed.h"
#include "nutrition/parenteral.h"
#include "nutrition_worked_example.h"
#include "test_support.h"

using namespace trofic;
using namespace test_support;

namespace
{

// The record of the worked example of the needs: energy 2815.67, protein 125.84,
// lipid 84.7847, carbohydrate 387.3119, 80 kg.
NeedsRun workedExampleRun()
{
    const NeedsInputs trof1 = workedExampleInputs();
    // The record is computed from an empty previous record with the Russian locale, and marked
    // Computed so the follow-ups accept it.
    return { NeedsRun::State::Computed, CalcNutritionNeeds(trof1, NutritionNeeds {}, russian()).needs, trof1 };
}

// Only energy and mass are replaced; protein, lipid and carbohydrate stay those of the worked
// example. The trof1 changes alter typed texts, which the mixed computation reads apart from the
// record.
NeedsRun runWith(float energy, float mass, Changes<NeedsInputs> trof1Changes = {})
{
    NeedsRun run = workedExampleRun();
    run.needs.energy = energy;
    run.needs.mass = mass;
    run.trof1Inputs = with(run.trof1Inputs, trof1Changes);
    return run;
}

// Replaces the three gram needs and the mass so the parenteral arithmetic can be traced directly.
NeedsRun parenteralRun(float protein, float lipid, float carbohydrate, float mass)
{
    NeedsRun run = workedExampleRun();
    run.needs.protein = protein;
    run.needs.lipid = lipid;
    run.needs.carbohydrate = carbohydrate;
    run.needs.mass = mass;
    return run;
}

QStringList written(const ParenteralOutputs &out)
{
    return Written()("aminoAcidVolume", out.aminoAcidVolume)("aminoAcidRate", out.aminoAcidRate)(
        "lipidVolume", out.lipidVolume)("lipidRate", out.lipidRate)("glucoseVolume", out.glucoseVolume)(
        "glucoseRate", out.glucoseRate)("totalVolume", out.totalVolume)
        .lines;
}

QStringList written(const EnteralOutputs &out)
{
    return Written()("volume", out.volume)("rate", out.rate).lines;
}

QStringList written(const MixedOutputs &out)
{
    return Written()("aminoAcidVolume", out.aminoAcidVolume)("aminoAcidRate", out.aminoAcidRate)(
        "lipidVolume", out.lipidVolume)("lipidRate", out.lipidRate)("glucoseVolume", out.glucoseVolume)(
        "glucoseRate", out.glucoseRate)("enteralVolume", out.enteralVolume)("totalVolume", out.totalVolume)(
        "enteralRate", out.enteralRate)
        .lines;
}

// Every output of a follow-up, emptied.
template <class Outputs> QStringList allEmptied(int outputCount)
{
    // A line count other than outputCount appends a marker line, so the comparison fails and names
    // why.
    QStringList emptied = written(Outputs::emptied());
    if (emptied.size() != outputCount)
        emptied << QStringLiteral("<an output is not emptied>");
    return emptied;
}

// The computation-fault box with every output emptied.
template <class Outputs> void compareFault(const desktop::Outcome<Outputs> &outcome, int outputCount)
{
    // The fault case must show the computation-fault box and empty every output together.
    QCOMPARE(messageLine(outcome.message), computationFaultLine());
    QCOMPARE(written(outcome.outputs), allEmptied<Outputs>(outputCount));
}

// Selects which computation a withoutCurrentNeeds row runs, since those rows share one column set.
enum class FollowUp { Parenteral, Enteral, Mixed };

} // namespace

// These declarations let QTest columns and QFETCH carry these types.
Q_DECLARE_METATYPE(NeedsRun::State)
Q_DECLARE_METATYPE(SolutionChoices)
Q_DECLARE_METATYPE(FollowUp)

class TestNutritionFollowUps : public QObject
{
    Q_OBJECT

private slots:
    void parenteral_data();
    void parenteral();
    void parenteralAmountBeyond32Bits();
    void enteral_data();
    void enteral();
    void mixed_data();
    void mixed();
    void withoutCurrentNeeds_data();
    void withoutCurrentNeeds();
};

void TestNutritionFollowUps::parenteral_data()
{
    QTest::addColumn<NeedsRun>("run");
    // The place of the chosen solution in each group: amino acids 5, 10, 15 %; fat
    // emulsions 5, 10, 20 %; glucose 10, 20, 25, 30 %.
    QTest::addColumn<SolutionChoices>("chosen");
    QTest::addColumn<QStringList>("expected");

    // Protein 125.84 g becomes 125840 mg, and / 100 gives 1258 ml; lipid gives 84785 / 100 = 847
    // ml; carbohydrate gives 387312 / 200 = 1936 ml; the total is 4041 ml. The rates at 80 kg are
    // 80×100/100 = 80, 80×150/100 = 120 and 80×500/200 = 200.
    QTest::newRow("worked example") << workedExampleRun() << SolutionChoices { 1, 1, 1 }
                                    << QStringList { "aminoAcidVolume=1258", "lipidVolume=847", "glucoseVolume=1936",
                                           "aminoAcidRate=80", "lipidRate=120", "glucoseRate=200", "totalVolume=4041" };
    // 125840 / 150 = 838, 84785 / 200 = 423 and 387312 / 300 = 1291, all truncated. The rates
    // 80×100/150 and 80×500/300 show single-precision digits with the Russian decimal comma.
    QTest::newRow("highest concentrations")
        << workedExampleRun() << SolutionChoices { 2, 2, 3 }
        << QStringList { "aminoAcidVolume=838", "lipidVolume=423", "glucoseVolume=1291", "aminoAcidRate=53,33333",
               "lipidRate=60", "glucoseRate=133,3333", "totalVolume=2552" };
    // 125840 / 50 = 2516 ml at 80×100/50 = 160 ml/h; the unchosen groups give 0 and leave the
    // total as amino acids alone.
    QTest::newRow("no lipid or glucose chosen: 0 and 0, total of the rest")
        << workedExampleRun() << SolutionChoices { 0, std::nullopt, std::nullopt }
        << QStringList { "aminoAcidVolume=2516", "aminoAcidRate=160", "lipidVolume=0", "lipidRate=0", "glucoseVolume=0",
               "glucoseRate=0", "totalVolume=2516" };
    // With zero needs, every volume is 0 while the rates still follow the mass: 60×100/50 = 120,
    // 60×150/50 = 180 and 60×500/300 = 100.
    QTest::newRow("rates from the mass alone, 60 kg")
        << parenteralRun(0, 0, 0, 60) << SolutionChoices { 0, 0, 3 }
        << QStringList { "aminoAcidRate=120", "lipidRate=180", "glucoseRate=100", "totalVolume=0" };
    QTest::newRow("need rounded to whole milligrams before the division") << parenteralRun(0.04999f, 0, 0,
        80) << SolutionChoices { 0, std::nullopt, std::nullopt } << QStringList { "aminoAcidVolume=1" };
    // -1.234 g becomes -1234 mg, and / 100 gives -12.34, truncated toward zero to -12. A negative
    // need is not clamped.
    QTest::newRow("negative need truncated toward zero")
        << parenteralRun(0, -1.234f, 0, 80) << SolutionChoices { std::nullopt, 1, std::nullopt }
        << QStringList { "lipidVolume=-12", "totalVolume=-12" };
}

void TestNutritionFollowUps::parenteral()
{
    QFETCH(NeedsRun, run);
    QFETCH(SolutionChoices, chosen);
    QFETCH(QStringList, expected);
    const desktop::Outcome<ParenteralOutputs> outcome = CalcParenteral(run, chosen, russian());
    QVERIFY(!outcome.message);
    QCOMPARE(linesNamedIn(written(outcome.outputs), expected), expected);
}

void TestNutritionFollowUps::parenteralAmountBeyond32Bits()
{
    // 3e6 g is 3e9 mg, beyond a signed 32-bit integer, so all 7 outputs must be emptied with the
    // fault box.
    compareFault(CalcParenteral(parenteralRun(125, 80, 3e6f, 80), SolutionChoices { 0, 0, 0 }, russian()), 7);
}

void TestNutritionFollowUps::enteral_data()
{
    QTest::addColumn<float>("energy");
    QTest::addColumn<QString>("density");
    QTest::addColumn<QString>("volume"); // empty: the fault box
    QTest::addColumn<QString>("rate");

    // The volume is the energy divided by the density, rounded: 2815.67 gives 2816 at density 1,
    // 1877 at 1.5, 2253 at 1.25, 1609 at 1.75 and 5631 at 0.5. These rows show a rate of 150 at
    // densities 0.5 and 1 and 120 at the higher ones.
    QTest::newRow("density 1") << 2815.67f << "1"
                               << "2816"
                               << "150";
    QTest::newRow("density 1.5") << 2815.67f << "1.5"
                                 << "1877"
                                 << "120";
    QTest::newRow("density 1.25") << 2815.67f << "1.25"
                                  << "2253"
                                  << "120";
    QTest::newRow("density 1.75") << 2815.67f << "1.75"
                                  << "1609"
                                  << "120";
    QTest::newRow("density 0.5") << 2815.67f << "0.5"
                                 << "5631"
                                 << "150";
    // With the Russian locale, a decimal comma parses the same as the point.
    QTest::newRow("density with a decimal comma") << 2815.67f << "1,5"
                                                  << "1877"
                                                  << "120";
    QTest::newRow("energy 0") << 0.0f << "1"
                              << "0"
                              << "150";
    // Halves round to even: 2.5 becomes 2, 3.5 becomes 4 and -2.5 becomes -2.
    QTest::newRow("half down to even") << 2.5f << "1"
                                       << "2"
                                       << "150";
    QTest::newRow("half up to even") << 3.5f << "1"
                                     << "4"
                                     << "150";
    QTest::newRow("negative half to even") << -2.5f << "1"
                                           << "-2"
                                           << "150";
    // A zero density, a non-numeric one, or one so small that the volume exceeds 32 bits (2815.67
    // / 1e-9) each gives the fault box with both outputs emptied.
    QTest::newRow("density 0") << 2815.67f << "0"
                               << ""
                               << "";
    QTest::newRow("density not a number") << 2815.67f << "густая"
                                          << ""
                                          << "";
    QTest::newRow("volume beyond 32 bits") << 2815.67f << "1e-9"
                                           << ""
                                           << "";
}

void TestNutritionFollowUps::enteral()
{
    QFETCH(float, energy);
    QFETCH(QString, density);
    QFETCH(QString, volume);
    QFETCH(QString, rate);
    // The record is the worked example with only the energy replaced and the mass held at 80 kg.
    const desktop::Outcome<EnteralOutputs> outcome = CalcEnteral(runWith(energy, 80), density, russian());
    if (volume.isEmpty()) {
        compareFault(outcome, 2);
    } else {
        QCOMPARE(messageLine(outcome.message), QString());
        QCOMPARE(written(outcome.outputs), QStringList({ "volume=" + volume, "rate=" + rate }));
    }
}

void TestNutritionFollowUps::mixed_data()
{
    QTest::addColumn<NeedsRun>("run");
    QTest::addColumn<QString>("enteralVolume");
    QTest::addColumn<QString>("density");
    QTest::addColumn<SolutionChoices>("chosen");
    QTest::addColumn<QStringList>("expected"); // empty: the fault box

    const SolutionChoices tenTenTwenty { 1, 1, 1 };
    // The total adds the enteral volume to the three parenteral volumes: 900 + 533 + 1219 + 1000 =
    // 3652 ml.
    QTest::newRow("worked example") << workedExampleRun() << "1000"
                                    << "1" << tenTenTwenty
                                    << QStringList { "aminoAcidVolume=900", "lipidVolume=533", "glucoseVolume=1219",
                                           "aminoAcidRate=80", "lipidRate=120", "glucoseRate=200", "enteralVolume=1000",
                                           "totalVolume=3652", "enteralRate=150" };
    // With no enteral volume, the enteral output is 0 and the whole energy goes to the solutions:
    // 1400 + 827 + 1889 = 4116 ml.
    QTest::newRow("empty enteral volume: protein from the whole energy")
        << workedExampleRun() << ""
        << "1" << tenTenTwenty
        << QStringList { "aminoAcidVolume=1400", "lipidVolume=827", "glucoseVolume=1889", "enteralVolume=0",
               "totalVolume=4116" };
    // The protein that 2000 kcal would give is held to 2 g/kg × 40 kg = 80 g, which gives 80000 mg
    // / 100 = 800 ml.
    QTest::newRow("parenteral protein capped at 2 g/kg")
        << runWith(2000, 40, { { &NeedsInputs::mass, "40" } }) << ""
        << "1" << SolutionChoices { 1, std::nullopt, std::nullopt } << QStringList { "aminoAcidVolume=800" };
    // The record's mass is 80 kg, but trof1's typed mass is 20 kg, and the cap follows the typed
    // one: 2 × 20 = 40 g, which gives 400 ml at 100 mg/ml.
    QTest::newRow("lipid capped at 2 g/kg of trof1's typed mass")
        << runWith(2815.67f, 80, { { &NeedsInputs::mass, "20" } }) << "1000"
        << "1" << tenTenTwenty << QStringList { "lipidVolume=400" };
    // 3000 ml at density 1.5 exceeds the energy need, so the parenteral volumes go negative, and
    // the total is 3000 - 840 - 494 - 1129 = 537 ml.
    QTest::newRow("enteral energy above the need: negative, nothing clamped")
        << workedExampleRun() << "3000"
        << "1.5" << tenTenTwenty
        << QStringList { "aminoAcidVolume=-840", "lipidVolume=-494", "glucoseVolume=-1129", "enteralVolume=3000",
               "totalVolume=537", "enteralRate=120" };
    // An unknown respiratory-failure text gives no lipid share, so lipid is 0 and glucose rises
    // from 1219 to 1819 ml.
    QTest::newRow("respiratory failure not in the table: no parenteral lipid")
        << runWith(2815.67f, 80, { { &NeedsInputs::respiratoryFailure, "тяжелая" } }) << "1000"
        << "1" << tenTenTwenty << QStringList { "lipidVolume=0", "glucoseVolume=1819", "totalVolume=3719" };
    // 1819.5 rounds half to even to 1820, giving 91 g and 910 ml of amino acids; rounding down to
    // 1819 would give 900 ml.
    QTest::newRow("remaining energy rounded half to even before the division")
        << runWith(1819.5f, 80) << ""
        << "1" << tenTenTwenty << QStringList { "aminoAcidVolume=910" };
    // With no solution chosen, every parenteral output is 0 and the total is the enteral volume
    // alone.
    QTest::newRow("nothing chosen: the enteral volume alone")
        << workedExampleRun() << "1000"
        << "1.25" << SolutionChoices {}
        << QStringList { "aminoAcidVolume=0", "lipidVolume=0", "glucoseVolume=0", "aminoAcidRate=0", "lipidRate=0",
               "glucoseRate=0", "totalVolume=1000", "enteralRate=120" };
    // A zero density, an empty density with an empty volume, and an enteral energy beyond single
    // range each expect the fault box with all nine outputs emptied.
    QTest::newRow("density 0") << workedExampleRun() << "1000"
                               << "0" << tenTenTwenty << QStringList {};
    QTest::newRow("density 0 without enteral volume") << workedExampleRun() << ""
                                                      << "" << tenTenTwenty << QStringList {};
    QTest::newRow("enteral energy beyond single range") << workedExampleRun() << "1e30"
                                                        << "1e10" << tenTenTwenty << QStringList {};
}

void TestNutritionFollowUps::mixed()
{
    QFETCH(NeedsRun, run);
    QFETCH(QString, enteralVolume);
    QFETCH(QString, density);
    QFETCH(SolutionChoices, chosen);
    QFETCH(QStringList, expected);
    const desktop::Outcome<MixedOutputs> outcome = CalcMixed(run, { enteralVolume, density, chosen }, russian());
    if (expected.isEmpty()) {
        compareFault(outcome, 9);
    } else {
        QVERIFY(!outcome.message);
        QCOMPARE(linesNamedIn(written(outcome.outputs), expected), expected);
    }
}

void TestNutritionFollowUps::withoutCurrentNeeds_data()
{
    QTest::addColumn<FollowUp>("followUp");
    QTest::addColumn<NeedsRun::State>("state");
    QTest::addColumn<QStringList>("emptied");

    // Each follow-up gets one row for each non-current state, and each row expects all of that
    // follow-up's outputs emptied.
    for (const auto &[name, followUp, fields] :
        { std::tuple { "parenteral", FollowUp::Parenteral, allEmptied<ParenteralOutputs>(7) },
            std::tuple { "enteral", FollowUp::Enteral, allEmptied<EnteralOutputs>(2) },
            std::tuple { "mixed", FollowUp::Mixed, allEmptied<MixedOutputs>(9) } }) {
        QTest::addRow("%s, trof1 closed", name) << followUp << NeedsRun::State::Trof1Closed << fields;
        QTest::addRow("%s, needs stopped", name) << followUp << NeedsRun::State::Stopped << fields;
    }
}

void TestNutritionFollowUps::withoutCurrentNeeds()
{
    QFETCH(FollowUp, followUp);
    QFETCH(NeedsRun::State, state);
    QFETCH(QStringList, emptied);

    // The record still holds an earlier patient's needs: nothing may be computed from them.
    NeedsRun run = workedExampleRun();
    run.state = state;
    // Every group is chosen, so any output computed by mistake would show as non-empty.
    const SolutionChoices allChosen { 0, 0, 0 };
    QStringList shown;
    std::optional<desktop::Message> message;
    if (followUp == FollowUp::Parenteral) {
        const auto outcome = CalcParenteral(run, allChosen, russian());
        shown = written(outcome.outputs);
        message = outcome.message;
    } else if (followUp == FollowUp::Enteral) {
        const auto outcome = CalcEnteral(run, "1", russian());
        shown = written(outcome.outputs);
        message = outcome.message;
    } else {
        const auto outcome = CalcMixed(run, { "1000", "1", allChosen }, russian());
        shown = written(outcome.outputs);
        message = outcome.message;
    }

    QCOMPARE(shown, emptied);
    // A stopped needs run empties the outputs without a message of its own.
    if (state == NeedsRun::State::Stopped) {
        QVERIFY(!message);
        return;
    }
    // With trof1 closed, the follow-up itself warns the user to open the main window and enter the
    // patient's data.
    QVERIFY(message);
    QCOMPARE(message->title, QStringLiteral("Не все параметры заданы"));
    QCOMPARE(message->text, QStringLiteral("Откройте окно «Расчет основных параметров» и введите данные пациента."));
    QVERIFY(message->icon == desktop::Message::Icon::Warning);
}

QTEST_GUILESS_MAIN(TestNutritionFollowUps)
#include "test_nutrition_follow_ups.moc"
