#include "scores/glasgow_scale.h"

#include <QLocale>
#include <QTest>

namespace
{

const QLocale russian(QLocale::Russian, QLocale::Russia);

// The hidden score labels of a newly opened window.
const FormTexts openingScores { { "Label3", "4" }, { "Label4", "6" }, { "Label5", "5" } };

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
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("scoreLabel");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("total");

    const struct {
        const char *option;
        const char *label;
        int points;
        int best;
    } table[] = {
        { "Option1", "Label3", 4, 4 },
        { "Option2", "Label3", 3, 4 },
        { "Option3", "Label3", 2, 4 },
        { "Option4", "Label3", 1, 4 },
        { "Option5", "Label4", 6, 6 },
        { "Option6", "Label4", 5, 6 },
        { "Option7", "Label4", 4, 6 },
        { "Option8", "Label4", 3, 6 },
        { "Option9", "Label4", 2, 6 },
        { "Option10", "Label4", 1, 6 },
        { "Option11", "Label5", 5, 5 },
        { "Option12", "Label5", 4, 5 },
        { "Option13", "Label5", 3, 5 },
        { "Option14", "Label5", 2, 5 },
        { "Option15", "Label5", 1, 5 },
    };
    for (const auto &row : table) {
        QTest::newRow(row.option) << row.option << row.label << QString::number(row.points)
                                  << QString::number(15 - row.best + row.points);
    }
}

void TestGlasgowScale::everyChoiceScoresItsPoints()
{
    QFETCH(QString, option);
    QFETCH(QString, scoreLabel);
    QFETCH(QString, points);
    QFETCH(QString, total);

    const FormUpdate update = GlasgowScale::choose(option, openingScores, russian);
    const QList<std::pair<QString, QString>> expected { { scoreLabel, points }, { "Label2", total } };
    QCOMPARE(update.texts, expected);
}

void TestGlasgowScale::choicesInTurn_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("total");

    QTest::newRow("absent in all three groups") << QStringList { "Option4", "Option10", "Option15" } << "3";
    QTest::newRow("pain, flexion, words") << QStringList { "Option3", "Option8", "Option13" } << "8";
    QTest::newRow("then confused speech") << QStringList { "Option3", "Option8", "Option13", "Option12" } << "9";
    QTest::newRow("same group chosen twice") << QStringList { "Option4", "Option2" } << "14";
    QTest::newRow("back to the best") << QStringList { "Option4", "Option10", "Option1", "Option5" } << "15";
}

void TestGlasgowScale::choicesInTurn()
{
    QFETCH(QStringList, options);
    QFETCH(QString, total);

    FormTexts labels = openingScores;
    QString shown;
    for (const QString &option : options) {
        const FormUpdate update = GlasgowScale::choose(option, labels, russian);
        for (const auto &[label, text] : update.texts)
            labels.insert(label, text);
        shown = update.textOf("Label2").value_or(QString());
    }
    QCOMPARE(shown, total);
}

QTEST_GUILESS_MAIN(TestGlasgowScale)
#include "test_glasgow_scale.moc"
