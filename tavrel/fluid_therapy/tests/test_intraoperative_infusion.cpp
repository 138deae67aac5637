/*
 * Drives intraoperative_infusion::compute through QTest data-driven slots. Each _data slot adds
 * rows built from one worked example with a few members changed. The matching slot fetches a row,
 * computes with the Russian locale and compares the result. The compute rows check the five
 * written outputs and the message line. The missingInputs rows check that nothing is written, that
 * the message is the missing-choice line and that the focus names the right input. Both sides turn
 * outputs into named lines in one fixed order, so a row fails on any changed value or order.
 */
#include "fluid_therapy/intraoperative_infusion.h"
#include "test_support.h"

#include <QTest>

using namespace test_support;
using intraoperative_infusion::Field;
using intraoperative_infusion::Inputs;
using intraoperative_infusion::Outputs;

// Lets Inputs and the Field member pointer serve as QTest data columns; the addColumn calls below
// need these registrations.
Q_DECLARE_METATYPE(Inputs)
Q_DECLARE_METATYPE(Field)

class TestIntraoperativeInfusion : public QObject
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

// The first worked example: a cholecystectomy of 2 h with a loss of 500 ml.
Inputs example(Changes<Inputs> changes = {})
{
    // Every other row starts from this case, and each change names an Inputs member and its new
    // text, so a row reads as a difference from it.
    return with(Inputs { .age = "40",
                    .mass = "70",
                    .fastingHours = "8",
                    .breathing = "без согр. и увл. газовой смеси",
                    .trauma = "умеренная (холецистэктомия)",
                    .operationHours = "2",
                    .ventilationHours = "3",
                    .bloodLoss = "500" },
        changes);
}

QStringList written(const Outputs &out)
{
    // Names each output in the same order that outputs() lists its expected texts, so the two
    // QStringLists compare line by line.
    return Written()("colloids", out.colloids)("bloodProducts", out.bloodProducts)("total", out.total)(
        "crystalloids", out.crystalloids)("bloodVolume", out.bloodVolume)
        .lines;
}

QStringList outputs(
    const char *colloids, const char *blood, const char *total, const char *crystalloids, const char *bloodVolume)
{
    return lines({ "colloids", "bloodProducts", "total", "crystalloids", "bloodVolume" },
        { colloids, blood, total, crystalloids, bloodVolume });
}

} // namespace

void TestIntraoperativeInfusion::compute_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("message");

    // Across the rows, crystalloids plus colloids plus blood products equal the total: 1892.5 +
    // 250 + 0 = 2142.5 here and 1967.5 + 325 + 650 = 2942.5 for 1000 ml. The blood volume is 70 ml
    // per kg of mass, 4900 for 70 kg and 700 for 10 kg.
    QTest::newRow("band 2: 500 ml") << example({}) << outputs("250", "0", "2142,5", "1892,5", "4900") << QString();
    QTest::newRow("band 3: 1000 ml") << example({ { &Inputs::bloodLoss, "1000" } })
                                     << outputs("325", "650", "2942,5", "1967,5", "4900") << QString();
    // A full Inputs rather than example(): the ventilation hours stay empty, and with spontaneous
    // breathing the row still expects results and no message.
    QTest::newRow("10 kg, 150 ml: band 3 overrides band 1") << Inputs { .age = "40",
        .mass = "10",
        .fastingHours = "8",
        .breathing = "спонтанное дыхание",
        .trauma = "минимальная (грыжесечение)",
        .operationHours = "1",
        .bloodLoss = "150" } << outputs("48,75", "97,5", "315", "168,75", "700")
                                                            << QString();
    QTest::newRow("band 6, over 70 years") << Inputs { .age = "75",
        .mass = "70",
        .fastingHours = "10",
        .breathing = "с согр. и увл. газовой смеси",
        .trauma = "тяжелая (резекция кишки)",
        .operationHours = "3",
        .ventilationHours = "4",
        .bloodLoss = "2600" } << outputs("1950", "2600", "8576,667", "4026,667", "4900")
                                           << QString();
    QTest::newRow("700 ml at W x 10 is band 2")
        << example({ { &Inputs::bloodLoss, "700" } }) << outputs("350", "0", "2342,5", "1992,5", "4900") << QString();
    QTest::newRow("1400 ml is band 3") << example({ { &Inputs::bloodLoss, "1400" } })
                                       << outputs("455", "910", "3462,5", "2097,5", "4900") << QString();
    QTest::newRow("2450 ml is band 5") << example({ { &Inputs::bloodLoss, "2450" } })
                                       << outputs("1470", "1960", "6542,5", "3112,5", "4900") << QString();
    // The age rows pin the band edges. Age 60 still gives the totals of age 40, while 60.5 and 70
    // both lower the total by about 160.4 ml. Age 70.5 lowers it by the same step again, and
    // colloids and blood products do not move.
    QTest::newRow("age 60 takes 30 ml/kg")
        << example({ { &Inputs::age, "60" } }) << outputs("250", "0", "2142,5", "1892,5", "4900") << QString();
    QTest::newRow("age 60.5 takes 25 ml/kg")
        << example({ { &Inputs::age, "60.5" } }) << outputs("250", "0", "1982,083", "1732,083", "4900") << QString();
    QTest::newRow("age 70 takes 25 ml/kg")
        << example({ { &Inputs::age, "70" } }) << outputs("250", "0", "1982,083", "1732,083", "4900") << QString();
    QTest::newRow("age 70.5 takes 20 ml/kg")
        << example({ { &Inputs::age, "70.5" } }) << outputs("250", "0", "1821,667", "1571,667", "4900") << QString();
    QTest::newRow("spontaneous breathing without ventilation hours")
        << example({ { &Inputs::breathing, "спонтанное дыхание" }, { &Inputs::ventilationHours, "" } })
        << outputs("250", "0", "1760", "1510", "4900") << QString();
    // 1e39 lies beyond the float range, so this row expects all five named lines with empty texts
    // and the computation-fault line, unlike the missing-input rows, which expect no lines at all.
    QTest::newRow("blood loss beyond single range")
        << example({ { &Inputs::bloodLoss, "1e39" } }) << outputs("", "", "", "", "") << computationFaultLine();
}

void TestIntraoperativeInfusion::compute()
{
    QFETCH(Inputs, inputs);
    QFETCH(QStringList, written);
    QFETCH(QString, message);
    // Only the written texts and the message are checked here; the focus is checked in
    // missingInputs.
    const auto outcome = intraoperative_infusion::compute(inputs, russian());
    QCOMPARE(::written(outcome.outputs), written);
    QCOMPARE(messageLine(outcome.message), message);
}

// Each required input missing alone: the lists as the window always checked them (a text
// typed by hand that is no item included), then the typed numbers. Nothing is written and
// the focus goes to the input.
void TestIntraoperativeInfusion::missingInputs_data()
{
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Field>("focus");

    // Three texts per list, none of them an item of the list, all answered by the same message and
    // focus.
    for (const char *text : { "Тип ВЛ при анестезии", "", "ИВЛ" })
        QTest::addRow("breathing \"%s\"", text) << example({ { &Inputs::breathing, text } })
                                                << "Выберите параметры вентиляции!" << Field(&Inputs::breathing);
    for (const char *text : { "Тип операционной травмы", "", "средняя" })
        QTest::addRow("trauma \"%s\"", text)
            << example({ { &Inputs::trauma, text } }) << "Выберите тип операционной травмы!" << Field(&Inputs::trauma);
    // With two inputs missing, only the one checked first is reported: breathing before trauma,
    // and trauma before the mass.
    QTest::newRow("breathing asked before trauma") << example({ { &Inputs::breathing, "" }, { &Inputs::trauma, "" } })
                                                   << "Выберите параметры вентиляции!" << Field(&Inputs::breathing);
    QTest::newRow("trauma asked before the mass") << example({ { &Inputs::trauma, "" }, { &Inputs::mass, "" } })
                                                  << "Выберите тип операционной травмы!" << Field(&Inputs::trauma);
    addMissingNumberRows("age", example(), &Inputs::age, "Введите возраст!");
    // Without a mass the loss fell in the last band and the blood volume showed 0.
    addMissingNumberRows("mass", example(), &Inputs::mass, "Введите массу тела!");
    addMissingNumberRows(
        "ventilation hours, dry gas", example(), &Inputs::ventilationHours, "Введите время вентиляции!");
    // Ventilation hours are asked for under both gas options, while the compute rows show
    // spontaneous breathing leaving them empty without a message.
    addMissingNumberRows("ventilation hours, warmed gas",
        example({ { &Inputs::breathing, "с согр. и увл. газовой смеси" } }), &Inputs::ventilationHours,
        "Введите время вентиляции!");
    addMissingNumberRows("operation hours", example(), &Inputs::operationHours, "Введите время операции!");
}

void TestIntraoperativeInfusion::missingInputs()
{
    QFETCH(Inputs, inputs);
    QFETCH(QString, message);
    QFETCH(Field, focus);
    const auto outcome = intraoperative_infusion::compute(inputs, russian());
    // An empty list means no output line is written at all, not even an empty text.
    QCOMPARE(written(outcome.outputs), QStringList());
    QCOMPARE(messageLine(outcome.message), missingChoiceLine(message));
    // Compares the member pointers themselves with ==.
    QVERIFY(outcome.focus == focus);
}

QTEST_GUILESS_MAIN(TestIntraoperativeInfusion)
#include "test_intraoperative_infusion.moc"
