#include "list_content_check.h"
#include "scores/apache_ii.h"
#include "test_support.h"

#include <QTest>

namespace
{

using apache_ii::List;

// Every computation here uses the Russian locale, so expected figures carry a decimal comma, as in
// "2,883238".
const QLocale russian = test_support::russian();

// The lists as a newly opened window shows them.
apache_ii::Inputs openingTexts()
{
    // Each list gets its starting text, such as "36-38.4" for temperature or "15" for the coma
    // scale.
    apache_ii::Inputs texts;
    for (const auto &list : apache_ii::lists())
        texts[list.list] = list.startingText;
    return texts;
}

apache_ii::Inputs openingTextsWith(const QList<std::pair<List, QString>> &changes)
{
    // Changes overwrite the starting texts, and a later pair for the same list overwrites an
    // earlier one.
    apache_ii::Inputs texts = openingTexts();
    for (const auto &[list, text] : changes)
        texts[list] = text;
    return texts;
}

QString scoreOf(const apache_ii::Inputs &texts)
{
    const auto outcome = apache_ii::compute(texts, russian);
    return outcome.message ? QStringLiteral("<none>") : outcome.outputs.score.value_or(QStringLiteral("<none>"));
}

} // namespace

using ListTexts = QList<std::pair<List, QString>>;

// These declarations let List and ListTexts be used as QTest columns and as QFETCH targets.
Q_DECLARE_METATYPE(List)
Q_DECLARE_METATYPE(ListTexts)

class TestApacheII : public QObject
{
    Q_OBJECT

private slots:
    // Each *_data slot builds the rows that its same-named test slot runs once per row.
    void listsOfferTheirItemsInOrder_data();
    void listsOfferTheirItemsInOrder();
    void everyItemScoresItsPoints_data();
    void everyItemScoresItsPoints();
    void typedTextsThatAreNoItemScoreNothing_data();
    void typedTextsThatAreNoItemScoreNothing();
    void oxygenationRowFollowsFio2_data();
    void oxygenationRowFollowsFio2();
    void oliguriaDoublesCreatinine_data();
    void oliguriaDoublesCreatinine();
    void unpickedComaOrAgeStops_data();
    void unpickedComaOrAgeStops();
    void probabilityOfDeath_data();
    void probabilityOfDeath();
    void worstItemsGiveTheHighestScore();
    void alveolarArterialDifference_data();
    void alveolarArterialDifference();
    void alveolarArterialDifferenceBeyondSingleRange();
};

void TestApacheII::listsOfferTheirItemsInOrder_data()
{
    QTest::addColumn<List>("list");
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("startingText");

    // Items are joined by "|" in list order, the form that checkListOfCurrentRow compares. The
    // last column is the text a new window shows.
    QTest::newRow("temperature") << List::Temperature << "<=29.9|30-31.9|32-33.9|34-35.9|36-38.4|38.5-38.9|39-40.9|>=41"
                                 << "36-38.4";
    QTest::newRow("mean arterial pressure") << List::MeanArterialPressure << "<=49|50-69|70-109|110-129|130-159|>=160"
                                            << "70-109";
    QTest::newRow("heart rate") << List::HeartRate << "<=39|40-54|55-69|70-109|110-139|140-179|>=180"
                                << "70-109";
    QTest::newRow("respiratory rate") << List::RespiratoryRate << "<=5|6-9|10-11|12-24|25-34|35-49|>=50"
                                      << "12-24";
    // FiO2 starts at "<0.5", the side on which the oxygenation row scores PaO2.
    QTest::newRow("FiO2") << List::Fio2 << ">=0.5|<0.5"
                          << "<0.5";
    QTest::newRow("PaO2") << List::PaO2 << "<55|55-60|61-70|>70"
                          << ">70";
    QTest::newRow("(A-a)O2") << List::AlveolarArterialDifference << "<200|200-349|350-499|>=500"
                             << "<200";
    QTest::newRow("pH") << List::Ph << ">=7.7|7.6-7.69|7.5-7.59|7.33-7.49|7.25-7.32|7.15-7.25|<7.15"
                        << "7.33-7.49";
    QTest::newRow("sodium") << List::Sodium << ">=180|160-179|155-159|150-154|130-149|120-129|111-119|<=110"
                            << "130-149";
    QTest::newRow("potassium") << List::Potassium << ">=7|6-6.9|5.5-5.9|3.5-5.4|3-3.4|2.5-2.9|<2.5"
                               << "3.5-5.4";
    // Oliguria starts at "нет", so the creatinine points are not doubled on opening.
    QTest::newRow("oliguria") << List::Oliguria << "есть|нет"
                              << "нет";
    QTest::newRow("creatinine") << List::Creatinine << "<54|54-129|130-169|170-304|>=305"
                                << "54-129";
    QTest::newRow("hematocrit") << List::Hematocrit << "<20|20-29.9|30-45.9|46-49.9|50-59.9|>=60"
                                << "30-45.9";
    QTest::newRow("white cells") << List::WhiteCells << "<1|1-2.9|3-14.9|15-19.9|20-39.9|>40"
                                 << "3-14.9";
    // The coma scale offers every Glasgow total from 15 down to 3.
    QTest::newRow("coma scale") << List::ComaScale << "15|14|13|12|11|10|9|8|7|6|5|4|3"
                                << "15";
    QTest::newRow("age") << List::Age << "<=44|45-54|55-64|65-74|>=75"
                         << "<=44";
    QTest::newRow("chronic disease") << List::ChronicDisease
                                     << "нет|у неоперированного|и плановая операция|и экстренная операция"
                                     << "нет";
}

void TestApacheII::listsOfferTheirItemsInOrder()
{
    // Looks the row's list up by its key, then compares the items and the starting text.
    checkListOfCurrentRow(apache_ii::lists());
}

void TestApacheII::everyItemScoresItsPoints_data()
{
    QTest::addColumn<List>("list");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("score");

    // Every other list stays at its 0-point starting text, so the whole score equals the item's
    // points. The coma rows show 15 minus the number, so 9 scores 6 and 3 scores 12.
    const QList<std::tuple<const char *, List, QList<std::pair<const char *, int>>>> table {
        { "temperature", List::Temperature,
            { { "<=29.9", 4 }, { "30-31.9", 3 }, { "32-33.9", 2 }, { "34-35.9", 1 }, { "36-38.4", 0 },
                { "38.5-38.9", 1 }, { "39-40.9", 3 }, { ">=41", 4 } } },
        { "mean arterial pressure", List::MeanArterialPressure,
            { { "<=49", 4 }, { "50-69", 2 }, { "70-109", 0 }, { "110-129", 2 }, { "130-159", 3 }, { ">=160", 4 } } },
        { "heart rate", List::HeartRate,
            { { "<=39", 4 }, { "40-54", 3 }, { "55-69", 2 }, { "70-109", 0 }, { "110-139", 2 }, { "140-179", 3 },
                { ">=180", 4 } } },
        { "respiratory rate", List::RespiratoryRate,
            { { "<=5", 4 }, { "6-9", 2 }, { "10-11", 1 }, { "12-24", 0 }, { "25-34", 1 }, { "35-49", 3 },
                { ">=50", 4 } } },
        { "PaO2", List::PaO2, { { "<55", 4 }, { "55-60", 3 }, { "61-70", 1 }, { ">70", 0 } } },
        { "pH", List::Ph,
            { { ">=7.7", 4 }, { "7.6-7.69", 3 }, { "7.5-7.59", 1 }, { "7.33-7.49", 0 }, { "7.25-7.32", 2 },
                { "7.15-7.25", 3 }, { "<7.15", 4 } } },
        { "sodium", List::Sodium,
            { { ">=180", 4 }, { "160-179", 3 }, { "155-159", 2 }, { "150-154", 1 }, { "130-149", 0 }, { "120-129", 2 },
                { "111-119", 3 }, { "<=110", 4 } } },
        { "potassium", List::Potassium,
            { { ">=7", 4 }, { "6-6.9", 3 }, { "5.5-5.9", 1 }, { "3.5-5.4", 0 }, { "3-3.4", 1 }, { "2.5-2.9", 2 },
                { "<2.5", 4 } } },
        { "creatinine", List::Creatinine,
            { { "<54", 2 }, { "54-129", 0 }, { "130-169", 2 }, { "170-304", 3 }, { ">=305", 4 } } },
        { "hematocrit", List::Hematocrit,
            { { "<20", 4 }, { "20-29.9", 2 }, { "30-45.9", 0 }, { "46-49.9", 1 }, { "50-59.9", 2 }, { ">=60", 4 } } },
        { "white cells", List::WhiteCells,
            { { "<1", 4 }, { "1-2.9", 2 }, { "3-14.9", 0 }, { "15-19.9", 1 }, { "20-39.9", 2 }, { ">40", 4 } } },
        { "coma scale", List::ComaScale, { { "15", 0 }, { "14", 1 }, { "9", 6 }, { "3", 12 } } },
        { "age", List::Age, { { "<=44", 0 }, { "45-54", 2 }, { "55-64", 3 }, { "65-74", 5 }, { ">=75", 6 } } },
        { "chronic disease", List::ChronicDisease,
            { { "нет", 0 }, { "у неоперированного", 5 }, { "и плановая операция", 2 },
                { "и экстренная операция", 5 } } },
    };
    // One data row per item, named after the list and the item, as in "temperature >=41".
    for (const auto &[name, list, items] : table) {
        for (const auto &[item, points] : items) {
            // Items are read as UTF-8, so the Cyrillic chronic disease items arrive intact.
            QTest::addRow("%s %s", name, item) << list << QString::fromUtf8(item) << QString::number(points);
        }
    }
    // (A-a)O2 counts only with FiO2 at 0.5 or more: see oxygenationRowFollowsFio2.
}

void TestApacheII::everyItemScoresItsPoints()
{
    QFETCH(List, list);
    QFETCH(QString, item);
    QFETCH(QString, score);

    // Only one list differs from the opening texts, so the score is that single item's points.
    QCOMPARE(scoreOf(openingTextsWith({ { list, item } })), score);
}

void TestApacheII::typedTextsThatAreNoItemScoreNothing_data()
{
    QTest::addColumn<List>("list");
    QTest::addColumn<QString>("typed");

    // Each typed text differs from every item of its list: a plain number, a blank, a capital
    // letter, ">=40" where the item is ">40", or nothing at all.
    QTest::newRow("temperature as a number") << List::Temperature << "38";
    QTest::newRow("trailing blank") << List::Temperature << ">=41 ";
    QTest::newRow("leading blank") << List::MeanArterialPressure << " >=160";
    QTest::newRow("capital letter") << List::ChronicDisease << "У неоперированного";
    QTest::newRow("white cells at least 40") << List::WhiteCells << ">=40";
    QTest::newRow("empty") << List::Hematocrit << "";
}

void TestApacheII::typedTextsThatAreNoItemScoreNothing()
{
    QFETCH(List, list);
    QFETCH(QString, typed);

    // The text that is no item adds nothing, so the score stays at the opening 0.
    QCOMPARE(scoreOf(openingTextsWith({ { list, typed } })), QStringLiteral("0"));
}

void TestApacheII::oxygenationRowFollowsFio2_data()
{
    QTest::addColumn<QString>("fio2");
    QTest::addColumn<QString>("pao2");
    QTest::addColumn<QString>("alveolarArterial");
    QTest::addColumn<QString>("score");

    // PaO2 "61-70" scores 1 and (A-a)O2 ">=500" scores 4, so the score shows which of the two rows
    // was counted.
    QTest::newRow("low FiO2 scores PaO2") << "<0.5"
                                          << "61-70"
                                          << ">=500"
                                          << "1";
    QTest::newRow("high FiO2 scores (A-a)O2") << ">=0.5"
                                              << "61-70"
                                              << ">=500"
                                              << "4";
    // A FiO2 text that is no item, whether typed or with a blank after it, falls to the high side
    // and scores (A-a)O2.
    QTest::newRow("typed FiO2 scores (A-a)O2") << "0.3"
                                               << "61-70"
                                               << ">=500"
                                               << "4";
    QTest::newRow("FiO2 with a trailing blank is no item") << "<0.5 "
                                                           << "61-70"
                                                           << ">=500"
                                                           << "4";
    QTest::newRow("(A-a)O2 200-349") << ">=0.5"
                                     << ">70"
                                     << "200-349"
                                     << "2";
    QTest::newRow("(A-a)O2 350-499") << ">=0.5"
                                     << ">70"
                                     << "350-499"
                                     << "3";
    // PaO2 "<55" would score 4, so the 0 shows that the high side ignores PaO2.
    QTest::newRow("(A-a)O2 below 200") << ">=0.5"
                                       << "<55"
                                       << "<200"
                                       << "0";
    // With low FiO2, a typed PaO2 of "50" is no item and scores 0, even though 50 lies below 55.
    QTest::newRow("typed PaO2 with low FiO2") << "<0.5"
                                              << "50"
                                              << ">=500"
                                              << "0";
}

void TestApacheII::oxygenationRowFollowsFio2()
{
    QFETCH(QString, fio2);
    QFETCH(QString, pao2);
    QFETCH(QString, alveolarArterial);
    QFETCH(QString, score);

    QCOMPARE(scoreOf(openingTextsWith({ { List::Fio2, fio2 }, { List::PaO2, pao2 },
                 { List::AlveolarArterialDifference, alveolarArterial } })),
        score);
    // scoresPaO2 is true only for the exact item "<0.5", in line with the scores above.
    QCOMPARE(apache_ii::scoresPaO2(fio2), fio2 == QStringLiteral("<0.5"));
}

void TestApacheII::oliguriaDoublesCreatinine_data()
{
    QTest::addColumn<QString>("oliguria");
    QTest::addColumn<QString>("creatinine");
    QTest::addColumn<QString>("score");

    // Creatinine ">=305" scores 4 alone, and oliguria "есть" doubles it to 8.
    QTest::newRow("no oliguria") << "нет"
                                 << ">=305"
                                 << "4";
    QTest::newRow("oliguria") << "есть"
                              << ">=305"
                              << "8";
    // Any oliguria text other than "нет", whether typed or empty, doubles the creatinine points.
    QTest::newRow("typed yes") << "да"
                               << ">=305"
                               << "8";
    QTest::newRow("empty text") << ""
                                << ">=305"
                                << "8";
    // Low creatinine "<54" scores 2 and doubles to 4, while "54-129" scores 0 and stays 0.
    QTest::newRow("low creatinine doubled too") << "есть"
                                                << "<54"
                                                << "4";
    QTest::newRow("normal creatinine stays 0") << "есть"
                                               << "54-129"
                                               << "0";
}

void TestApacheII::oliguriaDoublesCreatinine()
{
    QFETCH(QString, oliguria);
    QFETCH(QString, creatinine);
    QFETCH(QString, score);

    // Only oliguria and creatinine change, so the score is the creatinine points, single or
    // doubled.
    QCOMPARE(scoreOf(openingTextsWith({ { List::Oliguria, oliguria }, { List::Creatinine, creatinine } })), score);
}

// The coma points and the age points come from a pick: a Glasgow or age list whose text is
// none of its items changes no output, asks for the pick and names the list.
void TestApacheII::unpickedComaOrAgeStops_data()
{
    QTest::addColumn<ListTexts>("changes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<List>("focus");

    const QString coma = QStringLiteral("Выберите оценку по шкале Глазго!");
    // Texts that are no Glasgow item: empty, letters, out of range, a fraction, and a leading
    // blank.
    for (const char *text : { "", "abc", "0", "20", "7.5", "1000", " 15" })
        QTest::addRow("Glasgow \"%s\"", text) << ListTexts { { List::ComaScale, text } } << coma << List::ComaScale;
    // For the age, even "44" and "<=44 " stop the computation, since only an exact item spelling
    // counts.
    for (const char *text : { "", "44", "<=44 " })
        QTest::addRow("age \"%s\"", text)
            << ListTexts { { List::Age, text } } << QStringLiteral("Выберите возраст!") << List::Age;
    // With both lists unpicked, the coma message comes and the focus goes to the coma list, so the
    // coma is asked first.
    QTest::newRow("Glasgow asked before the age")
        << ListTexts { { List::ComaScale, "" }, { List::Age, "" } } << coma << List::ComaScale;
}

void TestApacheII::unpickedComaOrAgeStops()
{
    QFETCH(ListTexts, changes);
    QFETCH(QString, message);
    QFETCH(List, focus);

    const auto outcome = apache_ii::compute(openingTextsWith(changes), russian);
    const apache_ii::Outputs &out = outcome.outputs;
    // No output is written when the computation stops, captions included.
    for (const auto *text : { &out.scoreCaption, &out.score, &out.probabilityCaption, &out.probability, &out.percent })
        QVERIFY(!text->has_value());
    // Both sides go through test_support's rendering, so only the message line is compared.
    QCOMPARE(test_support::messageLine(outcome.message), test_support::missingChoiceLine(message));
    QVERIFY(outcome.focus == focus);
}

void TestApacheII::probabilityOfDeath_data()
{
    // Each row lists only its changes from the opening texts.
    QTest::addColumn<ListTexts>("changes");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("probability");

    // The coma row sets the score, 15 minus its number; age, chronic disease and one vital
    // sign add to it.
    QTest::newRow("score 0") << ListTexts { { List::ComaScale, "15" } } << "0"
                             << "2,883238";
    // Coma "5" scores 15 - 5 = 10, and every other list stays at 0.
    QTest::newRow("score 10") << ListTexts { { List::ComaScale, "5" } } << "10"
                              << "11,3347";
    // Coma 3 gives 12, age ">=75" gives 6 and chronic disease "у неоперированного" gives 5, which
    // makes 23 before the vital sign.
    const ListTexts coma3OldUnoperated { { List::ComaScale, "3" }, { List::Age, ">=75" },
        { List::ChronicDisease, "у неоперированного" } };
    // Temperature "34-35.9" adds 1, which makes 24; in the next row, MAP "50-69" adds 2, which
    // makes 25.
    QTest::newRow("score 24") << coma3OldUnoperated + ListTexts { { List::Temperature, "34-35.9" } } << "24"
                              << "49,67501";
    QTest::newRow("score 25") << coma3OldUnoperated + ListTexts { { List::MeanArterialPressure, "50-69" } } << "25"
                              << "53,32011";
}

void TestApacheII::probabilityOfDeath()
{
    QFETCH(ListTexts, changes);
    QFETCH(QString, score);
    QFETCH(QString, probability);

    const auto outcome = apache_ii::compute(openingTextsWith(changes), russian);
    // The score and the probability are compared as optional texts in Russian formatting.
    QCOMPARE(outcome.outputs.score, score);
    QCOMPARE(outcome.outputs.probability, probability);
    QVERIFY(!outcome.message);
}

void TestApacheII::worstItemsGiveTheHighestScore()
{
    // Ten rows at 4 points make 40, creatinine doubled by oliguria makes 8, coma 3 makes 12, age 6
    // and chronic disease 5, for a total of 71. FiO2 ">=0.5" counts (A-a)O2 instead of PaO2.
    const apache_ii::Inputs worst = openingTextsWith({
        { List::Temperature, ">=41" },
        { List::MeanArterialPressure, ">=160" },
        { List::HeartRate, ">=180" },
        { List::RespiratoryRate, ">=50" },
        { List::Fio2, ">=0.5" },
        { List::PaO2, "<55" },
        { List::AlveolarArterialDifference, ">=500" },
        { List::Ph, "<7.15" },
        { List::Sodium, "<=110" },
        { List::Potassium, "<2.5" },
        { List::Oliguria, "есть" },
        { List::Creatinine, ">=305" },
        { List::Hematocrit, ">=60" },
        { List::WhiteCells, ">40" },
        { List::ComaScale, "3" },
        { List::Age, ">=75" },
        { List::ChronicDisease, "у неоперированного" },
    });
    // The computation must go through without a message for every output to be filled.
    const auto outcome = apache_ii::compute(worst, russian);

    const apache_ii::Outputs &out = outcome.outputs;
    QStringList shown;
    for (const auto *text : { &out.scoreCaption, &out.score, &out.probabilityCaption, &out.probability, &out.percent })
        shown << text->value_or(QStringLiteral("<none>"));
    // The captions and the "%" sign are outputs too, checked in their order.
    const QStringList expected { "APACHE-II :", "71", "Вероятность летального исхода :", "99,89406", "%" };
    QCOMPARE(shown, expected);
    QVERIFY(!outcome.message);
}

void TestApacheII::alveolarArterialDifference_data()
{
    // The three answers go in as typed texts, and the expected difference is in Russian
    // formatting.
    QTest::addColumn<QString>("fio2");
    QTest::addColumn<QString>("pao2");
    QTest::addColumn<QString>("paco2");
    QTest::addColumn<QString>("difference");

    // Empty answers and zero answers both give 14,73, so a cancelled box and a 0 are treated
    // alike.
    QTest::newRow("all boxes cancelled") << ""
                                         << ""
                                         << ""
                                         << "14,73";
    QTest::newRow("all answered") << "0.5"
                                  << "80"
                                  << "40"
                                  << "236,5";
    // "0.5" and "0,5" give the same 236,5, so either decimal separator is read for FiO2.
    QTest::newRow("FiO2 with a decimal comma") << "0,5"
                                               << "80"
                                               << "40"
                                               << "236,5";
    QTest::newRow("zero answers take defaults") << "0"
                                                << "0"
                                                << "0"
                                                << "14,73";
    QTest::newRow("PaCO2 undivided") << "1"
                                     << "100"
                                     << "50"
                                     << "563";
    // The difference may come out negative and is shown with its sign.
    QTest::newRow("negative difference") << "0.21"
                                         << "150"
                                         << "40"
                                         << "-40,27";
}

void TestApacheII::alveolarArterialDifference()
{
    QFETCH(QString, fio2);
    QFETCH(QString, pao2);
    QFETCH(QString, paco2);
    QFETCH(QString, difference);

    // Takes the three answers as typed and returns only the difference, with no message when the
    // answers can be read.
    const auto outcome = apache_ii::alveolarArterialDifference(fio2, pao2, paco2, russian);
    QCOMPARE(outcome.outputs.difference.value_or(QStringLiteral("<none>")), difference);
    QVERIFY(!outcome.message);
}

void TestApacheII::alveolarArterialDifferenceBeyondSingleRange()
{
    // With FiO2 "1e39" the result leaves the single range: the difference is written as an empty
    // text and the message is the computation fault.
    const auto outcome = apache_ii::alveolarArterialDifference("1e39", "", "", russian);
    QCOMPARE(outcome.outputs.difference.value_or(QStringLiteral("<none>")), QString());
    QCOMPARE(test_support::messageLine(outcome.message), test_support::computationFaultLine());
}

// Runs the tests under a non-GUI application object.
QTEST_GUILESS_MAIN(TestApacheII)
#include "test_apache_ii.moc"
