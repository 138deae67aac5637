#include "fluid_therapy/balance_plan.h"

#include "form_checks.h"

#include <QTest>

using namespace FormChecks;

class TestBalancePlan : public QObject
{
    Q_OBJECT

private slots:
    void compute_data();
    void compute();
};

namespace
{

// The worked example: previous balance 150 ml, spontaneous breathing on both days.
FormTexts example(Changes changes)
{
    const FormTexts base = emptyWith(BalancePlan::inputFields(),
        { { "Text1", "40" }, { "Text2", "70" }, { "Text3", "2500" }, { "Text4", "500" }, { "Text5", "1500" },
            { "Text6", "200" }, { "Text7", "100" }, { "Text8", "38" }, { "Combo2", "нет ВЛ" }, { "Text10", "20" },
            { "Text17", "200" }, { "Text18", "100" }, { "Combo1", "38" }, { "Combo3", "нет ВЛ" }, { "Text12", "18" },
            { "Combo6", "24" } });
    return with(base, changes);
}

QStringList previousDay(const char *balance, const char *requirement, const char *losses, const char *diuresis)
{
    return lines({ "Label21", "Label34", "Label35", "Label36" }, { balance, requirement, losses, diuresis });
}

QStringList plan(const char *volume, const char *diuresis)
{
    return lines({ "Label27", "Label30" }, { volume, diuresis });
}

const QStringList examplePreviousDay = previousDay("150", "2100", "840", "1260");
const QStringList currentDayEmptied = plan("", "");

} // namespace

void TestBalancePlan::compute_data()
{
    QTest::addColumn<FormTexts>("inputs");
    addUpdateColumns();

    QTest::newRow("worked example, 24 h") << example({}) << examplePreviousDay + plan("2880", "1410") << QString();
    QTest::newRow("worked example, 12 h")
        << example({ { "Combo6", "12" } }) << examplePreviousDay + plan("1440", "705") << QString();
    QTest::newRow("balance 2150 carried as 1075")
        << example({ { "Text3", "4500" } }) << previousDay("2150", "2100", "840", "1260") + plan("1955", "2335")
        << QString();
    QTest::newRow("balance 1500 carried whole")
        << example({ { "Text3", "3850" } }) << previousDay("1500", "2100", "840", "1260") + plan("1530", "2760")
        << QString();
    QTest::newRow("balance 1501 carried by half")
        << example({ { "Text3", "3851" } }) << previousDay("1501", "2100", "840", "1260") + plan("2279,5", "2010,5")
        << QString();
    QTest::newRow("balance -1500 carried whole, diuresis not raised")
        << example({ { "Text3", "850" } }) << previousDay("-1500", "2100", "840", "1260") + plan("4530", "1260")
        << QString();
    QTest::newRow("balance -1501 carried by half")
        << example({ { "Text3", "849" } }) << previousDay("-1501", "2100", "840", "1260") + plan("3780,5", "1260")
        << QString();
    QTest::newRow("age 70 in the middle band, ventilated both days") << emptyWith(BalancePlan::inputFields(),
        { { "Text1", "70" }, { "Text2", "70" }, { "Text5", "1500" },
            { "Combo2", "ВЛ без увлажн. и согр. газовой смеси" }, { "Text9", "24" },
            { "Combo3", "с согр. и увл. газовой смеси" }, { "Text11", "24" }, { "Combo1", "37" }, { "Combo6", "24" } })
                                                                     << previousDay("-3208", "1750", "700", "1050")
            + plan("3704", "1050") << QString();
    QTest::newRow("age 60 takes 30 ml/kg")
        << example({ { "Text1", "60" } }) << examplePreviousDay + plan("2880", "1410") << QString();
    QTest::newRow("age 60.5 takes 25 ml/kg")
        << example({ { "Text1", "60.5" }, { "Combo6", "1" } })
        << previousDay("325", "1750", "700", "1050") + plan("93,75", "57,2916666666667") << QString();
    QTest::newRow("age 70.5 takes 20 ml/kg")
        << example({ { "Text1", "70.5" }, { "Combo6", "1" } })
        << previousDay("500", "1400", "560", "840") + plan("67,5", "55,8333333333333") << QString();
    // A previous day below 37 °C counts as 37: no fever loss, and no gain either.
    QTest::newRow("previous temperature below 37 counts as 37")
        << example({ { "Text8", "36" } }) << previousDay("360", "2100", "840", "1260") + plan("2670", "1620")
        << QString();
    QTest::newRow("breathing rate under 22 gives no respiratory loss")
        << example({ { "Text10", "10" } }) << examplePreviousDay + plan("2880", "1410") << QString();
    QTest::newRow("breathing rate over 22 on the previous day")
        << example({ { "Text10", "25" } }) << previousDay("-60", "2100", "840", "1260") + plan("3090", "1260")
        << QString();
    QTest::newRow("previous day ventilated with humidified gas, empty hours")
        << example({ { "Combo2", "ВЛ с увлажн. и согр. газовой смеси" } })
        << previousDay("-330", "2100", "840", "1260") + plan("3360", "1260") << QString();
    QTest::newRow("current-day item texts of the previous day are none of the items")
        << example({ { "Combo3", "ВЛ без увлажн. и согр. газовой смеси" }, { "Text12", "40" } })
        << examplePreviousDay + plan("2880", "1410") << QString();
    QTest::newRow("current day without humidification, 10 h")
        << example({ { "Combo3", "без согр. и увлажн. газовой смеси" }, { "Text11", "10" } })
        << examplePreviousDay + plan("3580", "1410") << QString();
    QTest::newRow("hours typed by hand") << example({ { "Combo6", "36" } }) << examplePreviousDay + plan("4320", "2115")
                                         << QString();
    QTest::newRow("hours list emptied") << example({ { "Combo6", "" } }) << examplePreviousDay + plan("0", "0")
                                        << QString();

    QTest::newRow("previous-day list at its prompt") << example({ { "Combo2", "Вентиляция легких" } }) << QStringList()
                                                     << missingChoice("Выберите параметры вентиляции!");
    QTest::newRow("previous-day list empty")
        << example({ { "Combo2", "" } }) << QStringList() << missingChoice("Выберите параметры вентиляции!");
    QTest::newRow("current-day list at its prompt")
        << example({ { "Combo3", "Вентиляция легких" } }) << examplePreviousDay + currentDayEmptied
        << missingChoice("Выберите параметры вентиляции!");
    QTest::newRow("current-day list empty") << example({ { "Combo3", "" } }) << examplePreviousDay + currentDayEmptied
                                            << missingChoice("Выберите параметры вентиляции!");
    QTest::newRow("temperature list empty") << example({ { "Combo1", "" } }) << examplePreviousDay + currentDayEmptied
                                            << missingChoice("Выберите температуру тела!");
    QTest::newRow("ventilation asked before temperature")
        << example({ { "Combo1", "" }, { "Combo3", "Вентиляция легких" } }) << examplePreviousDay + currentDayEmptied
        << missingChoice("Выберите параметры вентиляции!");
    QTest::newRow("body mass beyond single range")
        << example({ { "Text2", "1e39" } })
        << QStringList { "Label21=", "Label34=", "Label35=", "Label36=", "Label27=", "Label30=" } << computationFault;
}

void TestBalancePlan::compute()
{
    QFETCH(FormTexts, inputs);
    compareWithRow(BalancePlan::compute(inputs, russian()));
}

QTEST_GUILESS_MAIN(TestBalancePlan)
#include "test_balance_plan.moc"
