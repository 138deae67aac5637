/*
 * Data-driven Qt tests of acute_blood_loss::compute with the Russian locale. The compute rows give
 * a mass, sex and blood loss and compare every written output, in order, and the message. The
 * missingInputs rows leave one input missing and expect nothing written, the missing-choice
 * message and the focus on that input. Inputs and Field are declared as metatypes so they can be
 * test-data columns.
 */
#include "fluid_therapy/acute_blood_loss.h"
#include "test_support.h"

#include <QTest>

using namespace test_support;
using acute_blood_loss::Field;
using acute_blood_loss::Inputs;
using acute_blood_loss::Outputs;

Q_DECLARE_METATYPE(Inputs)
Q_DECLARE_METATYPE(Field)

class TestAcuteBloodLoss : public QObject
{
    Q_OBJECT

private slots:
    void compute_data();
    void compute();
    void missingInputs_data();
    void missingInputs();
};

namespace
{

// Every other input stays an empty text.
Inputs patient(const char *mass, const char *sex, const char *loss)
{
    return Inputs { .mass = mass, .sex = sex, .bloodLoss = loss };
}

QStringList written(const Outputs &out)
{
    // These names must come in the same order as in outputs() below, since the two lists are
    // compared line by line.
    return Written()("colloids", out.colloids)("bloodProducts", out.bloodProducts)("crystalloids", out.crystalloids)(
        "replacement", out.replacement)("bloodVolume", out.bloodVolume)("lossPercent", out.lossPercent)
        .lines;
}

QStringList outputs(const char *colloids, const char *blood, const char *crystalloids, const char *replacement,
    const char *bloodVolume, const char *lossPercent)
{
    return lines({ "colloids", "bloodProducts", "crystalloids", "replacement", "bloodVolume", "lossPercent" },
        { colloids, blood, crystalloids, replacement, bloodVolume, lossPercent });
}

} // namespace

void TestAcuteBloodLoss::compute_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("message");

    // The expected figures follow from mass and sex: a 70 kg man gives 5250 ml (75 ml/kg) and a 60
    // kg woman 3900 (65 ml/kg). The loss percent is 1000 / 5250 × 100 = 19,04762, written with a
    // decimal comma. The replacement here is 1000 × 1.3 = 1300, split 325 : 650 : 325.
    QTest::newRow("male 70 kg, 1000 ml: band 3")
        << patient("70", "мужской", "1000") << outputs("325", "650", "325", "1300", "5250", "19,04762") << QString();
    QTest::newRow("female 60 kg, 500 ml: band 2")
        << patient("60", "женский", "500") << outputs("250", "0", "250", "500", "3900", "12,82051") << QString();
    QTest::newRow("male 70 kg, 150 ml: band 1")
        << patient("70", "мужской", "150") << outputs("0", "0", "150", "150", "5250", "2,857143") << QString();
    QTest::newRow("female 70 kg, 3000 ml: band 6")
        << patient("70", "женский", "3000") << outputs("2250", "3000", "2250", "7500", "4550", "65,93407") << QString();
    // 150 ml is 23,07692 % of a 10 kg woman's 650 ml. The expected replacement, 195 = 150 × 1.3,
    // keeps the 1000 ml row's proportions.
    QTest::newRow("female 10 kg, 150 ml: band 3 overrides band 1")
        << patient("10", "женский", "150") << outputs("48,75", "97,5", "48,75", "195", "650", "23,07692") << QString();

    // 1e39 is beyond the float range, so the row expects every output emptied and the
    // computation-fault message.
    QTest::newRow("blood loss beyond single range")
        << patient("70", "мужской", "1e39") << outputs("", "", "", "", "", "") << computationFaultLine();
}

void TestAcuteBloodLoss::compute()
{
    QFETCH(Inputs, inputs);
    QFETCH(QStringList, written);
    QFETCH(QString, message);
    const auto outcome = acute_blood_loss::compute(inputs, russian());
    QCOMPARE(::written(outcome.outputs), written);
    QCOMPARE(messageLine(outcome.message), message);
}

// Each required input missing alone: nothing is written and the focus goes to the input.
// (An empty mass used to give a loss of 100000 % and blood products for a band it never
// reached.) The sex comes first, as the window always asked for it.
void TestAcuteBloodLoss::missingInputs_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Field>("focus");

    const Inputs man = patient("70", "мужской", "1000");
    // The sex must match an item exactly, so a trailing space or a capital letter counts as
    // missing.
    for (const char *sex : { "", "мужской ", "Женский" })
        QTest::addRow("sex \"%s\"", sex) << patient("70", sex, "1000") << "Ну и какой-же все-таки пол?"
                                         << Field(&Inputs::sex);
    // With all three inputs empty, the sex is still the one reported, since it is checked first.
    QTest::newRow("sex emptied by the reset, with every field")
        << patient("", "", "") << "Ну и какой-же все-таки пол?" << Field(&Inputs::sex);
    addMissingNumberRows("mass", man, &Inputs::mass, "Введите массу тела!");
    addMissingNumberRows("blood loss", man, &Inputs::bloodLoss, "Введите объем кровопотери!");
}

void TestAcuteBloodLoss::missingInputs()
{
    QFETCH(Inputs, inputs);
    QFETCH(QString, message);
    QFETCH(Field, focus);
    const auto outcome = acute_blood_loss::compute(inputs, russian());
    QCOMPARE(written(outcome.outputs), QStringList());
    QCOMPARE(messageLine(outcome.message), missingChoiceLine(message));
    // Field pointers compare by member, so the focus must name the same Inputs member.
    QVERIFY(outcome.focus == focus);
}

QTEST_GUILESS_MAIN(TestAcuteBloodLoss)
#include "test_acute_blood_loss.moc"
