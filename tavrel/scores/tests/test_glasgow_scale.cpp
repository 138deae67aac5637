/*
 * Tests glasgow_scale::choose without a GUI. The function takes the place of a chosen option, the
 * hidden scores of the three groups and a locale, and returns the texts to write and an optional
 * message. Single choices are checked against the scores of a newly opened window. Runs of choices
 * are checked by feeding the scores that each call writes into the next call, the way the window
 * keeps them between clicks.
 */
#include "scores/glasgow_scale.h"
#include "test_support.h"

#include <QTest>

namespace
{

// Every call here formats under the Russian locale.
const QLocale russian = test_support::russian();

// The hidden scores of a newly opened window.
const glasgow_scale::Scores openingScores { .eyes = "4", .motor = "6", .speech = "5" };

// The outputs written, as "group=text", in writing order.
QStringList writtenTexts(const glasgow_scale::Outputs &out)
{
    // The expected lists hold only the chosen group and the total, so outputs without a value give
    // no line.
    return test_support::Written {}("eyes", out.eyes)("motor", out.motor)("speech", out.speech)("total", out.total)
        .lines;
}

} // namespace

class TestGlasgowScale : public QObject
{
    Q_OBJECT

private slots:
    void everyChoiceScoresItsPoints_data();
    void everyChoiceScoresItsPoints();
    void choicesInTurn_data();
    void choicesInTurn();
};

void TestGlasgowScale::everyChoiceScoresItsPoints_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("total");

    // The choices top to bottom.
    const struct {
        const char *group;
        int points;
        int best;
    } table[] = {
        { "eyes", 4, 4 },
        { "eyes", 3, 4 },
        { "eyes", 2, 4 },
        { "eyes", 1, 4 },
        { "motor", 6, 6 },
        { "motor", 5, 6 },
        { "motor", 4, 6 },
        { "motor", 3, 6 },
        { "motor", 2, 6 },
        { "motor", 1, 6 },
        { "speech", 5, 5 },
        { "speech", 4, 5 },
        { "speech", 3, 5 },
        { "speech", 2, 5 },
        { "speech", 1, 5 },
    };
    // Counting rows in table order makes each index the option's place from the top, 0 to 14.
    int choice = 0;
    for (const auto &row : table) {
        // The other two groups stay at their best, so the total is 15 minus this group's best plus
        // its points; for motor 3 that gives 15 - 6 + 3 = 12.
        QTest::addRow("%s %d", row.group, row.points)
            << choice++ << QString::fromLatin1(row.group) << QString::number(row.points)
            << QString::number(15 - row.best + row.points);
    }
}

void TestGlasgowScale::everyChoiceScoresItsPoints()
{
    QFETCH(int, choice);
    QFETCH(QString, group);
    QFETCH(QString, points);
    QFETCH(QString, total);

    const auto outcome = glasgow_scale::choose(choice, openingScores, russian);
    QCOMPARE(writtenTexts(outcome.outputs), (QStringList { group + u'=' + points, QStringLiteral("total=") + total }));
    QVERIFY(!outcome.message);
}

void TestGlasgowScale::choicesInTurn_data()
{
    // Choices by their place top to bottom, 0 for the first.
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<QString>("total");

    QTest::newRow("absent in all three groups") << QList<int> { 3, 9, 14 } << "3";
    // Index 2 gives eyes 2, index 7 gives motor 3 and index 12 gives speech 3, for a total of 8;
    // the next row's index 11 then lifts speech to 4, for 9.
    QTest::newRow("pain, flexion, words") << QList<int> { 2, 7, 12 } << "8";
    QTest::newRow("then confused speech") << QList<int> { 2, 7, 12, 11 } << "9";
    // The later eyes choice of 3 replaces the earlier 1, so the total is 3 + 6 + 5 = 14.
    QTest::newRow("same group chosen twice") << QList<int> { 3, 1 } << "14";
    // Eyes and motor are dropped to 1 and then raised back to 4 and 6, so the total returns to 15.
    QTest::newRow("back to the best") << QList<int> { 3, 9, 0, 4 } << "15";
}

void TestGlasgowScale::choicesInTurn()
{
    QFETCH(QList<int>, choices);
    QFETCH(QString, total);

    glasgow_scale::Scores scores = openingScores;
    QString shown;
    for (const int choice : choices) {
        const glasgow_scale::Outputs out = glasgow_scale::choose(choice, scores, russian).outputs;
        // A group whose score the call does not write keeps its earlier score.
        scores.eyes = out.eyes.value_or(scores.eyes);
        scores.motor = out.motor.value_or(scores.motor);
        scores.speech = out.speech.value_or(scores.speech);
        // Only the last call's total counts, and a call writing no total leaves shown empty.
        shown = out.total.value_or(QString());
    }
    QCOMPARE(shown, total);
}

QTEST_GUILESS_MAIN(TestGlasgowScale)
#include "test_glasgow_scale.moc"
