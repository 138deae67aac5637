/*
 * Qt Test suite for sofa_score under the Russian locale. The list rows give each organ's items
 * joined by "|" and its starting text, checked through checkListOfCurrentRow against
 * sofa_score::lists(). The item rows score each item alone from all-zero points. The pick rows
 * replay sequences through pickInTurn, which feeds each pick the points shown so far, so the order
 * of picks decides both the row values and the sum.
 */
#include "list_content_check.h"
#include "scores/sofa_score.h"
#include "test_support.h"

#include <QTest>

namespace
{

using sofa_score::Organ;

// Every pick in the suite is made under this locale.
const QLocale russian = test_support::russian();

using Points = std::array<QString, sofa_score::organCount>;

// What the window shows before any pick: each organ's row at "0".
const Points openingPoints { "0", "0", "0", "0", "0", "0" };

// The texts the window would show after a run of picks: one points text per organ, indexed by the
// organ's value, and the total.
struct Shown {
    Points points = openingPoints;
    QString sum = QStringLiteral("0");
};

// Picks each (row, item) in turn, as the window does, and returns what it shows afterwards.
Shown pickInTurn(const QList<std::pair<Organ, QString>> &picks)
{
    Shown shown;
    for (const auto &[organ, item] : picks) {
        // Each pick sees the points left by the earlier ones, so its sum covers rows picked before
        // it.
        const auto outcome = sofa_score::pick({ .organ = organ, .listText = item, .points = shown.points }, russian);
        // A pick without points leaves the row's shown text as it was, and likewise for the sum;
        // "300-399" then "250" keeps respiration at "1" and the sum at "1".
        if (outcome.outputs.points)
            shown.points[std::size_t(organ)] = *outcome.outputs.points;
        if (outcome.outputs.sum)
            shown.sum = *outcome.outputs.sum;
    }
    return shown;
}

using Picks = QList<std::pair<Organ, QString>>;

} // namespace

// Lets Organ be used as a QTest column type and carried in Picks.
Q_DECLARE_METATYPE(Organ)

class TestSofaScore : public QObject
{
    Q_OBJECT

private slots:
    void listsOfferTheirItemsInOrder_data();
    void listsOfferTheirItemsInOrder();
    void everyItemScoresItsPoints_data();
    void everyItemScoresItsPoints();
    void picksInTurn_data();
    void picksInTurn();
};

void TestSofaScore::listsOfferTheirItemsInOrder_data()
{
    QTest::addColumn<Organ>("list");
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("startingText");

    // The expected starting text is each list's first item.
    QTest::newRow("respiration") << Organ::Respiration << ">=400|300-399|200-299|100-199|<100"
                                 << ">=400";
    QTest::newRow("coagulation") << Organ::Coagulation << ">=150|100-149|50-99|20-49|<20"
                                 << ">=150";
    QTest::newRow("liver") << Organ::Liver << "<20|20-32|33-101|102-204|>204"
                           << "<20";
    // The doubled backslashes put a single backslash into each item's text.
    QTest::newRow("circulation")
        << Organ::Circulation
        << ">=70|<70 без инотропов|добутамин в любой дозе|допамин <=5 мкгр\\кг\\мин|"
           "допамин 5-15 мкгр\\кг\\мин|допамин >15 мкгр\\кг\\мин|адреналин <=0.1 мкгр\\кг\\мин|"
           "адреналин >0.1 мкгр\\кг\\мин|норадреналин <=0.1 мкгр\\кг\\мин|"
           "норадреналин >0.1 мкгр\\кг\\мин"
        << ">=70";
    QTest::newRow("nervous system") << Organ::NervousSystem << "15|13-14|10-12|6-9|3-5"
                                    << "15";
    QTest::newRow("kidneys") << Organ::Kidneys
                             << "<100|100-170|171-299|300-400|>400|суточный диурез 200-499 мл|суточный диурез <200 мл"
                             << "<100";
}

void TestSofaScore::listsOfferTheirItemsInOrder()
{
    checkListOfCurrentRow(sofa_score::lists());
}

void TestSofaScore::everyItemScoresItsPoints_data()
{
    QTest::addColumn<Organ>("organ");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("points");

    // Each organ's items with their expected points. Several items share a score, such as
    // dobutamine and dopamine <=5 at 2, and the kidney diuresis items at 3 and 4 after the ranges.
    const QList<std::pair<Organ, QList<std::pair<const char *, int>>>> table {
        { Organ::Respiration, { { ">=400", 0 }, { "300-399", 1 }, { "200-299", 2 }, { "100-199", 3 }, { "<100", 4 } } },
        { Organ::Coagulation, { { ">=150", 0 }, { "100-149", 1 }, { "50-99", 2 }, { "20-49", 3 }, { "<20", 4 } } },
        { Organ::Liver, { { "<20", 0 }, { "20-32", 1 }, { "33-101", 2 }, { "102-204", 3 }, { ">204", 4 } } },
        { Organ::Circulation,
            { { ">=70", 0 }, { "<70 без инотропов", 1 }, { "добутамин в любой дозе", 2 },
                { "допамин <=5 мкгр\\кг\\мин", 2 }, { "допамин 5-15 мкгр\\кг\\мин", 3 },
                { "допамин >15 мкгр\\кг\\мин", 4 }, { "адреналин <=0.1 мкгр\\кг\\мин", 3 },
                { "адреналин >0.1 мкгр\\кг\\мин", 4 }, { "норадреналин <=0.1 мкгр\\кг\\мин", 3 },
                { "норадреналин >0.1 мкгр\\кг\\мин", 4 } } },
        { Organ::NervousSystem, { { "15", 0 }, { "13-14", 1 }, { "10-12", 2 }, { "6-9", 3 }, { "3-5", 4 } } },
        { Organ::Kidneys,
            { { "<100", 0 }, { "100-170", 1 }, { "171-299", 2 }, { "300-400", 3 }, { ">400", 4 },
                { "суточный диурез 200-499 мл", 3 }, { "суточный диурез <200 мл", 4 } } },
    };
    // Indexed by std::size_t(organ), so the names must follow the enum's order.
    const char *const rowNames[]
        = { "respiration", "coagulation", "liver", "circulation", "nervous system", "kidneys" };
    for (const auto &[organ, items] : table) {
        for (const auto &[item, points] : items) {
            // Names rows like "liver 33-101".
            QTest::addRow("%s %s", rowNames[std::size_t(organ)], item)
                << organ << QString::fromUtf8(item) << QString::number(points);
        }
    }
}

void TestSofaScore::everyItemScoresItsPoints()
{
    QFETCH(Organ, organ);
    QFETCH(QString, item);
    QFETCH(QString, points);

    // From all-zero points, an item's sum equals its own points, so both outputs are compared
    // against the same text.
    const auto outcome = sofa_score::pick({ .organ = organ, .listText = item, .points = openingPoints }, russian);
    QCOMPARE(outcome.outputs.points.value_or(QStringLiteral("<none>")), points);
    QCOMPARE(outcome.outputs.sum.value_or(QStringLiteral("<none>")), points);
    QVERIFY(!outcome.message);
}

void TestSofaScore::picksInTurn_data()
{
    QTest::addColumn<Picks>("picks");
    QTest::addColumn<QString>("respiration");
    QTest::addColumn<QString>("sum");

    // Four points in each of the six rows give 24.
    QTest::newRow("worst in every row") << Picks { { Organ::Respiration, "<100" }, { Organ::Coagulation, "<20" },
        { Organ::Liver, ">204" }, { Organ::Circulation, "адреналин >0.1 мкгр\\кг\\мин" },
        { Organ::NervousSystem, "3-5" }, { Organ::Kidneys, "суточный диурез <200 мл" } }
                                        << "4"
                                        << "24";
    // Respiration 2, circulation 4 and nervous system 1 give 7.
    QTest::newRow("noradrenaline in a total") << Picks { { Organ::Respiration, "200-299" },
        { Organ::Circulation, "норадреналин >0.1 мкгр\\кг\\мин" }, { Organ::NervousSystem, "13-14" } }
                                              << "2"
                                              << "7";
    // Circulation goes from 4 to 3, so the sum is 3 and respiration stays "0".
    QTest::newRow("noradrenaline up to 0.1 replaces a higher circulation score")
        << Picks { { Organ::Circulation, "норадреналин >0.1 мкгр\\кг\\мин" },
               { Organ::Circulation, "норадреналин <=0.1 мкгр\\кг\\мин" } }
        << "0"
        << "3";
    // Respiration 1 plus coagulation 2 is 3, then respiration back to 0 leaves 2.
    QTest::newRow("a later pick replaces the row's points")
        << Picks { { Organ::Respiration, "300-399" }, { Organ::Coagulation, "50-99" }, { Organ::Respiration, ">=400" } }
        << "0"
        << "2";
    QTest::newRow("text that is no item leaves the row")
        << Picks { { Organ::Respiration, "300-399" }, { Organ::Respiration, "250" } } << "1"
        << "1";
    // "<100 " matches no item, so the row and the sum keep their opening "0".
    QTest::newRow("item with a trailing blank is no item") << Picks { { Organ::Respiration, "<100 " } } << "0"
                                                           << "0";
}

void TestSofaScore::picksInTurn()
{
    QFETCH(Picks, picks);
    QFETCH(QString, respiration);
    QFETCH(QString, sum);

    const Shown shown = pickInTurn(picks);
    QCOMPARE(shown.points[std::size_t(Organ::Respiration)], respiration);
    QCOMPARE(shown.sum, sum);
}

QTEST_GUILESS_MAIN(TestSofaScore)
#include "test_sofa_score.moc"
