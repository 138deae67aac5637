#include "list_content_check.h"
#include "scores/sofa_score.h"

#include <QLocale>
#include <QTest>

namespace
{

const QLocale russian(QLocale::Russian, QLocale::Russia);

FormTexts openingPoints()
{
    FormTexts points;
    for (const QString &label : SofaScore::pointsLabels())
        points.insert(label, QStringLiteral("0"));
    return points;
}

// Picks each (list, item) in turn, as the window does, and returns the labels afterwards.
FormTexts pickInTurn(const QList<std::pair<QString, QString>> &picks)
{
    FormTexts labels = openingPoints();
    labels.insert(QStringLiteral("Label16"), QStringLiteral("0"));
    for (const auto &[list, item] : picks) {
        for (const auto &[label, text] : SofaScore::pick(list, item, labels, russian).texts)
            labels.insert(label, text);
    }
    return labels;
}

using Picks = QList<std::pair<QString, QString>>;

} // namespace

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
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("startingText");

    QTest::newRow("Combo1") << ">=400|300-399|200-299|100-199|<100"
                            << ">=400";
    QTest::newRow("Combo2") << ">=150|100-149|50-99|20-49|<20"
                            << ">=150";
    QTest::newRow("Combo3") << "<20|20-32|33-101|102-204|>204"
                            << "<20";
    QTest::newRow("Combo4") << ">=70|<70 без инотропов|добутамин в любой дозе|допамин <=5 мкгр\\кг\\мин|"
                               "допамин 5-15 мкгр\\кг\\мин|допамин >15 мкгр\\кг\\мин|адреналин <=0.1 мкгр\\кг\\мин|"
                               "адреналин >0.1 мкгр\\кг\\мин|норадреналин <=0.1 мкгр\\кг\\мин|"
                               "норадреналин >0.1 мкгр\\кг\\мин"
                            << ">=70";
    QTest::newRow("Combo5") << "15|13-14|10-12|6-9|3-5"
                            << "15";
    QTest::newRow("Combo6") << "<100|100-170|171-299|300-400|>400|суточный диурез 200-499 мл|суточный диурез <200 мл"
                            << "<100";
}

void TestSofaScore::listsOfferTheirItemsInOrder()
{
    checkListOfCurrentRow(SofaScore::lists());
}

void TestSofaScore::everyItemScoresItsPoints_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("pointsLabel");
    QTest::addColumn<QString>("points");

    const QList<std::tuple<const char *, const char *, QList<std::pair<const char *, int>>>> table {
        { "Combo1", "Label9", { { ">=400", 0 }, { "300-399", 1 }, { "200-299", 2 }, { "100-199", 3 }, { "<100", 4 } } },
        { "Combo2", "Label10", { { ">=150", 0 }, { "100-149", 1 }, { "50-99", 2 }, { "20-49", 3 }, { "<20", 4 } } },
        { "Combo3", "Label11", { { "<20", 0 }, { "20-32", 1 }, { "33-101", 2 }, { "102-204", 3 }, { ">204", 4 } } },
        { "Combo4", "Label12",
            { { ">=70", 0 }, { "<70 без инотропов", 1 }, { "добутамин в любой дозе", 2 },
                { "допамин <=5 мкгр\\кг\\мин", 2 }, { "допамин 5-15 мкгр\\кг\\мин", 3 },
                { "допамин >15 мкгр\\кг\\мин", 4 }, { "адреналин <=0.1 мкгр\\кг\\мин", 3 },
                { "адреналин >0.1 мкгр\\кг\\мин", 4 }, { "норадреналин <=0.1 мкгр\\кг\\мин", 3 },
                { "норадреналин >0.1 мкгр\\кг\\мин", 4 } } },
        { "Combo5", "Label13", { { "15", 0 }, { "13-14", 1 }, { "10-12", 2 }, { "6-9", 3 }, { "3-5", 4 } } },
        { "Combo6", "Label14",
            { { "<100", 0 }, { "100-170", 1 }, { "171-299", 2 }, { "300-400", 3 }, { ">400", 4 },
                { "суточный диурез 200-499 мл", 3 }, { "суточный диурез <200 мл", 4 } } },
    };
    for (const auto &[list, label, items] : table) {
        for (const auto &[item, points] : items) {
            QTest::addRow("%s %s", list, item) << QString::fromLatin1(list) << QString::fromUtf8(item)
                                               << QString::fromLatin1(label) << QString::number(points);
        }
    }
}

void TestSofaScore::everyItemScoresItsPoints()
{
    QFETCH(QString, list);
    QFETCH(QString, item);
    QFETCH(QString, pointsLabel);
    QFETCH(QString, points);

    const FormUpdate update = SofaScore::pick(list, item, openingPoints(), russian);
    const QList<std::pair<QString, QString>> expected { { pointsLabel, points }, { "Label16", points } };
    QCOMPARE(update.texts, expected);
}

void TestSofaScore::picksInTurn_data()
{
    QTest::addColumn<Picks>("picks");
    QTest::addColumn<QString>("respiration");
    QTest::addColumn<QString>("sum");

    QTest::newRow("worst in every row") << Picks { { "Combo1", "<100" }, { "Combo2", "<20" }, { "Combo3", ">204" },
        { "Combo4", "адреналин >0.1 мкгр\\кг\\мин" }, { "Combo5", "3-5" }, { "Combo6", "суточный диурез <200 мл" } }
                                        << "4"
                                        << "24";
    QTest::newRow("noradrenaline in a total")
        << Picks { { "Combo1", "200-299" }, { "Combo4", "норадреналин >0.1 мкгр\\кг\\мин" }, { "Combo5", "13-14" } }
        << "2"
        << "7";
    QTest::newRow("noradrenaline up to 0.1 replaces a higher circulation score")
        << Picks { { "Combo4", "норадреналин >0.1 мкгр\\кг\\мин" }, { "Combo4", "норадреналин <=0.1 мкгр\\кг\\мин" } }
        << "0"
        << "3";
    QTest::newRow("a later pick replaces the row's points")
        << Picks { { "Combo1", "300-399" }, { "Combo2", "50-99" }, { "Combo1", ">=400" } } << "0"
        << "2";
    QTest::newRow("text that is no item leaves the row")
        << Picks { { "Combo1", "300-399" }, { "Combo1", "250" } } << "1"
        << "1";
    QTest::newRow("item with a trailing blank is no item") << Picks { { "Combo1", "<100 " } } << "0"
                                                           << "0";
}

void TestSofaScore::picksInTurn()
{
    QFETCH(Picks, picks);
    QFETCH(QString, respiration);
    QFETCH(QString, sum);

    const FormTexts labels = pickInTurn(picks);
    QCOMPARE(labels.value("Label9"), respiration);
    QCOMPARE(labels.value("Label16"), sum);
}

QTEST_GUILESS_MAIN(TestSofaScore)
#include "test_sofa_score.moc"
