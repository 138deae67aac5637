#include "nutrition/enteral.h"
#include "nutrition/mixed.h"
#include "nutrition/parenteral.h"
#include "nutrition_test_support.h"

using namespace trofic;

namespace
{

const QString faultTitle = QStringLiteral("Ошибка вычисления");

// The record of the worked example of the needs: energy 2815.67, protein 125.84,
// lipid 84.7847, carbohydrate 387.3119, 80 kg.
NeedsRun workedExampleRun()
{
    const FormTexts trof1 = workedExampleInputs();
    return { NeedsRun::State::Computed, CalcNutritionNeeds(trof1, NutritionNeeds {}, russian()).needs, trof1 };
}

NeedsRun runWith(float energy, float mass, const FormTexts &trof1Changes = {})
{
    NeedsRun run = workedExampleRun();
    run.needs.energy = energy;
    run.needs.mass = mass;
    run.trof1Inputs = changed(run.trof1Inputs, trof1Changes);
    return run;
}

NeedsRun parenteralRun(float protein, float lipid, float carbohydrate, float mass)
{
    NeedsRun run = workedExampleRun();
    run.needs.protein = protein;
    run.needs.lipid = lipid;
    run.needs.carbohydrate = carbohydrate;
    run.needs.mass = mass;
    return run;
}

void compareFault(const FormUpdate &update, const QStringList &outputFields)
{
    QVERIFY(update.message);
    QCOMPARE(update.message->title, faultTitle);
    FormTexts emptied;
    for (const QString &field : outputFields)
        emptied.insert(field, QString());
    compareTexts(update, emptied);
}

enum class FollowUp { Parenteral, Enteral, Mixed };

} // namespace

Q_DECLARE_METATYPE(NeedsRun::State)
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
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<FormTexts>("expected");

    QTest::newRow("worked example") << workedExampleRun() << QStringList { "Option2", "Option5", "Option8" }
                                    << FormTexts { { "Label2", "1258" }, { "Label4", "847" }, { "Label6", "1936" },
                                           { "Label9", "80" }, { "Label10", "120" }, { "Label11", "200" },
                                           { "Label14", "4041" } };
    QTest::newRow("highest concentrations")
        << workedExampleRun() << QStringList { "Option3", "Option6", "Option10" }
        << FormTexts { { "Label2", "838" }, { "Label4", "423" }, { "Label6", "1291" }, { "Label9", "53,33333" },
               { "Label10", "60" }, { "Label11", "133,3333" }, { "Label14", "2552" } };
    QTest::newRow("no lipid or glucose chosen: 0 and 0, total of the rest")
        << workedExampleRun() << QStringList { "Option1" }
        << FormTexts { { "Label2", "2516" }, { "Label9", "160" }, { "Label4", "0" }, { "Label10", "0" },
               { "Label6", "0" }, { "Label11", "0" }, { "Label14", "2516" } };
    QTest::newRow("rates from the mass alone, 60 kg")
        << parenteralRun(0, 0, 0, 60) << QStringList { "Option1", "Option4", "Option10" }
        << FormTexts { { "Label9", "120" }, { "Label10", "180" }, { "Label11", "100" }, { "Label14", "0" } };
    QTest::newRow("need rounded to whole milligrams before the division")
        << parenteralRun(0.04999f, 0, 0, 80) << QStringList { "Option1" } << FormTexts { { "Label2", "1" } };
    QTest::newRow("negative need truncated toward zero") << parenteralRun(
        0, -1.234f, 0, 80) << QStringList { "Option5" } << FormTexts { { "Label4", "-12" }, { "Label14", "-12" } };
}

void TestNutritionFollowUps::parenteral()
{
    QFETCH(NeedsRun, run);
    QFETCH(QStringList, checked);
    QFETCH(FormTexts, expected);
    const FormUpdate update = CalcParenteral(run, checked, russian());
    QVERIFY(!update.message);
    compareTexts(update, expected);
}

void TestNutritionFollowUps::parenteralAmountBeyond32Bits()
{
    const FormUpdate update
        = CalcParenteral(parenteralRun(125, 80, 3e6f, 80), { "Option1", "Option4", "Option7" }, russian());
    compareFault(update, parenteralOutputFields());
}

void TestNutritionFollowUps::enteral_data()
{
    QTest::addColumn<float>("energy");
    QTest::addColumn<QString>("density");
    QTest::addColumn<QString>("volume"); // empty: the fault box
    QTest::addColumn<QString>("rate");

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
    QTest::newRow("comma ends the number") << 2815.67f << "1,5"
                                           << "2816"
                                           << "150";
    QTest::newRow("energy 0") << 0.0f << "1"
                              << "0"
                              << "150";
    QTest::newRow("half down to even") << 2.5f << "1"
                                       << "2"
                                       << "150";
    QTest::newRow("half up to even") << 3.5f << "1"
                                     << "4"
                                     << "150";
    QTest::newRow("negative half to even") << -2.5f << "1"
                                           << "-2"
                                           << "150";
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
    const FormUpdate update = CalcEnteral(runWith(energy, 80), density, russian());
    if (volume.isEmpty())
        compareFault(update, enteralOutputFields());
    else
        compareTexts(update, { { "Label3", volume }, { "Label5", rate } });
}

void TestNutritionFollowUps::mixed_data()
{
    QTest::addColumn<NeedsRun>("run");
    QTest::addColumn<QString>("enteralVolume");
    QTest::addColumn<QString>("density");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<FormTexts>("expected"); // empty: the fault box

    const QStringList tenTenTwenty { "Option2", "Option5", "Option8" };
    QTest::newRow("worked example") << workedExampleRun() << "1000"
                                    << "1" << tenTenTwenty
                                    << FormTexts { { "Label10", "900" }, { "Label11", "533" }, { "Label12", "1219" },
                                           { "Label15", "80" }, { "Label16", "120" }, { "Label17", "200" },
                                           { "Label13", "1000" }, { "Label14", "3652" }, { "Label18", "150" } };
    QTest::newRow("empty enteral volume: protein from the whole energy")
        << workedExampleRun() << ""
        << "1" << tenTenTwenty
        << FormTexts { { "Label10", "1400" }, { "Label11", "827" }, { "Label12", "1889" }, { "Label13", "0" },
               { "Label14", "4116" } };
    QTest::newRow("parenteral protein capped at 2 g/kg")
        << runWith(2000, 40, { { "Text3", "40" } }) << ""
        << "1" << QStringList { "Option2" } << FormTexts { { "Label10", "800" } };
    QTest::newRow("lipid capped at 2 g/kg of trof1's typed mass")
        << runWith(2815.67f, 80, { { "Text3", "20" } }) << "1000"
        << "1" << tenTenTwenty << FormTexts { { "Label11", "400" } };
    QTest::newRow("enteral energy above the need: negative, nothing clamped")
        << workedExampleRun() << "3000"
        << "1.5" << tenTenTwenty
        << FormTexts { { "Label10", "-840" }, { "Label11", "-494" }, { "Label12", "-1129" }, { "Label13", "3000" },
               { "Label14", "537" }, { "Label18", "120" } };
    QTest::newRow("respiratory failure not in the table: no parenteral lipid")
        << runWith(2815.67f, 80, { { "Combo6", "тяжелая" } }) << "1000"
        << "1" << tenTenTwenty << FormTexts { { "Label11", "0" }, { "Label12", "1819" }, { "Label14", "3719" } };
    QTest::newRow("remaining energy rounded half to even before the division")
        << runWith(1819.5f, 80) << ""
        << "1" << tenTenTwenty << FormTexts { { "Label10", "910" } };
    QTest::newRow("nothing chosen: the enteral volume alone")
        << workedExampleRun() << "1000"
        << "1.25" << QStringList {}
        << FormTexts { { "Label10", "0" }, { "Label11", "0" }, { "Label12", "0" }, { "Label15", "0" },
               { "Label16", "0" }, { "Label17", "0" }, { "Label14", "1000" }, { "Label18", "120" } };
    QTest::newRow("density 0") << workedExampleRun() << "1000"
                               << "0" << tenTenTwenty << FormTexts {};
    QTest::newRow("density 0 without enteral volume") << workedExampleRun() << ""
                                                      << "" << tenTenTwenty << FormTexts {};
    QTest::newRow("enteral energy beyond single range") << workedExampleRun() << "1e30"
                                                        << "1e10" << tenTenTwenty << FormTexts {};
}

void TestNutritionFollowUps::mixed()
{
    QFETCH(NeedsRun, run);
    QFETCH(QString, enteralVolume);
    QFETCH(QString, density);
    QFETCH(QStringList, checked);
    QFETCH(FormTexts, expected);
    const FormUpdate update = CalcMixed(run, { enteralVolume, density, checked }, russian());
    if (expected.isEmpty()) {
        compareFault(update, mixedOutputFields());
    } else {
        QVERIFY(!update.message);
        compareTexts(update, expected);
    }
}

void TestNutritionFollowUps::withoutCurrentNeeds_data()
{
    QTest::addColumn<FollowUp>("followUp");
    QTest::addColumn<NeedsRun::State>("state");
    QTest::addColumn<QStringList>("outputFields");

    for (const auto &[name, followUp, fields] :
        { std::tuple { "parenteral", FollowUp::Parenteral, parenteralOutputFields() },
            std::tuple { "enteral", FollowUp::Enteral, enteralOutputFields() },
            std::tuple { "mixed", FollowUp::Mixed, mixedOutputFields() } }) {
        QTest::addRow("%s, trof1 closed", name) << followUp << NeedsRun::State::Trof1Closed << fields;
        QTest::addRow("%s, needs stopped", name) << followUp << NeedsRun::State::Stopped << fields;
    }
}

void TestNutritionFollowUps::withoutCurrentNeeds()
{
    QFETCH(FollowUp, followUp);
    QFETCH(NeedsRun::State, state);
    QFETCH(QStringList, outputFields);

    // The record still holds an earlier patient's needs: nothing may be computed from them.
    NeedsRun run = workedExampleRun();
    run.state = state;
    const QStringList allChosen { "Option1", "Option4", "Option7" };
    const FormUpdate update = followUp == FollowUp::Parenteral ? CalcParenteral(run, allChosen, russian())
        : followUp == FollowUp::Enteral                        ? CalcEnteral(run, "1", russian())
                                                               : CalcMixed(run, { "1000", "1", allChosen }, russian());

    QCOMPARE(update.texts.size(), outputFields.size());
    for (const QString &field : outputFields)
        QCOMPARE(field + " = " + update.textOf(field).value_or("<not written>"), field + " = ");
    if (state == NeedsRun::State::Stopped) {
        QVERIFY(!update.message);
        return;
    }
    QVERIFY(update.message);
    QCOMPARE(update.message->title, QStringLiteral("Не все параметры заданы"));
    QCOMPARE(
        update.message->text, QStringLiteral("Откройте окно «Расчет основных параметров» и введите данные пациента."));
    QVERIFY(update.message->icon == MessageIcon::Warning);
}

QTEST_GUILESS_MAIN(TestNutritionFollowUps)
#include "test_nutrition_follow_ups.moc"
