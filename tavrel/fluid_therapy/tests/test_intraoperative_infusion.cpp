#include "fluid_therapy/intraoperative_infusion.h"

#include "form_checks.h"

#include <QTest>

using namespace FormChecks;

class TestIntraoperativeInfusion : public QObject
{
    Q_OBJECT

private slots:
    void compute_data();
    void compute();
};

namespace
{

// The first worked example: a cholecystectomy of 2 h with a loss of 500 ml.
FormTexts example(Changes changes)
{
    const FormTexts base = emptyWith(IntraoperativeInfusion::inputFields(),
        { { "Text1", "40" }, { "Text2", "70" }, { "Text4", "8" }, { "Combo1", "без согр. и увл. газовой смеси" },
            { "Text6", "3" }, { "Combo2", "умеренная (холецистэктомия)" }, { "Text5", "2" }, { "Text7", "500" } });
    return with(base, changes);
}

QStringList outputs(
    const char *colloids, const char *blood, const char *total, const char *crystalloids, const char *bloodVolume)
{
    return lines({ "Label18", "Label19", "Label9", "Label17", "Label11" },
        { colloids, blood, total, crystalloids, bloodVolume });
}

} // namespace

void TestIntraoperativeInfusion::compute_data()
{
    QTest::addColumn<FormTexts>("inputs");
    addUpdateColumns();

    QTest::newRow("band 2: 500 ml") << example({}) << outputs("250", "0", "2142,5", "1892,5", "4900") << QString();
    QTest::newRow("band 3: 1000 ml") << example({ { "Text7", "1000" } })
                                     << outputs("325", "650", "2942,5", "1967,5", "4900") << QString();
    QTest::newRow("10 kg, 150 ml: band 3 overrides band 1")
        << emptyWith(IntraoperativeInfusion::inputFields(),
               { { "Text1", "40" }, { "Text2", "10" }, { "Text4", "8" }, { "Combo1", "спонтанное дыхание" },
                   { "Combo2", "минимальная (грыжесечение)" }, { "Text5", "1" }, { "Text7", "150" } })
        << outputs("48,75", "97,5", "315", "168,75", "700") << QString();
    QTest::newRow("band 6, over 70 years") << emptyWith(IntraoperativeInfusion::inputFields(),
        { { "Text1", "75" }, { "Text2", "70" }, { "Text4", "10" }, { "Combo1", "с согр. и увл. газовой смеси" },
            { "Text6", "4" }, { "Combo2", "тяжелая (резекция кишки)" }, { "Text5", "3" }, { "Text7", "2600" } })
                                           << outputs("1950", "2600", "8576,667", "4026,667", "4900") << QString();
    QTest::newRow("700 ml at W x 10 is band 2")
        << example({ { "Text7", "700" } }) << outputs("350", "0", "2342,5", "1992,5", "4900") << QString();
    QTest::newRow("1400 ml is band 3") << example({ { "Text7", "1400" } })
                                       << outputs("455", "910", "3462,5", "2097,5", "4900") << QString();
    QTest::newRow("2450 ml is band 5") << example({ { "Text7", "2450" } })
                                       << outputs("1470", "1960", "6542,5", "3112,5", "4900") << QString();
    QTest::newRow("age 60 takes 30 ml/kg")
        << example({ { "Text1", "60" } }) << outputs("250", "0", "2142,5", "1892,5", "4900") << QString();
    QTest::newRow("age 60.5 takes 25 ml/kg")
        << example({ { "Text1", "60.5" } }) << outputs("250", "0", "1982,083", "1732,083", "4900") << QString();
    QTest::newRow("age 70 takes 25 ml/kg")
        << example({ { "Text1", "70" } }) << outputs("250", "0", "1982,083", "1732,083", "4900") << QString();
    QTest::newRow("age 70.5 takes 20 ml/kg")
        << example({ { "Text1", "70.5" } }) << outputs("250", "0", "1821,667", "1571,667", "4900") << QString();
    QTest::newRow("breathing typed by hand counts no ventilation loss")
        << example({ { "Combo1", "ИВЛ" } }) << outputs("250", "0", "2022,5", "1772,5", "4900") << QString();
    QTest::newRow("trauma typed by hand counts no trauma loss")
        << example({ { "Combo2", "средняя" } }) << outputs("250", "0", "1582,5", "1332,5", "4900") << QString();
    QTest::newRow("no body mass: the loss is in band 6")
        << example({ { "Text2", "" } }) << outputs("375", "500", "1370", "495", "0") << QString();

    QTest::newRow("breathing at its prompt writes nothing")
        << example({ { "Combo1", "Тип ВЛ при анестезии" } }) << QStringList()
        << missingChoice("Выберите параметры вентиляции!");
    QTest::newRow("breathing empty writes nothing")
        << example({ { "Combo1", "" } }) << QStringList() << missingChoice("Выберите параметры вентиляции!");
    QTest::newRow("trauma at its prompt writes nothing")
        << example({ { "Combo2", "Тип операционной травмы" } }) << QStringList()
        << missingChoice("Выберите тип операционной травмы!");
    QTest::newRow("trauma empty writes nothing")
        << example({ { "Combo2", "" } }) << QStringList() << missingChoice("Выберите тип операционной травмы!");
    QTest::newRow("breathing asked before trauma") << example({ { "Combo1", "" }, { "Combo2", "" } }) << QStringList()
                                                   << missingChoice("Выберите параметры вентиляции!");
    QTest::newRow("blood loss beyond single range")
        << example({ { "Text7", "1e39" } }) << outputs("", "", "", "", "") << computationFault;
}

void TestIntraoperativeInfusion::compute()
{
    QFETCH(FormTexts, inputs);
    compareWithRow(IntraoperativeInfusion::compute(inputs, russian()));
}

QTEST_GUILESS_MAIN(TestIntraoperativeInfusion)
#include "test_intraoperative_infusion.moc"
