#include "fluid_therapy/infusion_plan.h"

#include <QLocale>
#include <QTest>

namespace
{

const QString noVentilation = QStringLiteral("нет ВЛ");
const QString warmedGas = QStringLiteral("с согр. и увл. газовой смеси");
const QString dryGas = QStringLiteral("без согр. и увлажн. газовой смеси");

// The window's fields as a doctor would leave them, with the lists at their starting texts.
FormTexts patient(std::initializer_list<std::pair<const char *, QString>> fields)
{
    FormTexts texts;
    for (const QString &name : InfusionPlan::inputFields())
        texts.insert(name, QString());
    texts.insert(QStringLiteral("Combo1"), QStringLiteral("37"));
    texts.insert(QStringLiteral("Combo2"), InfusionPlan::ventilationPrompt);
    texts.insert(QStringLiteral("Combo4"), QStringLiteral("24"));
    for (const auto &[name, text] : fields)
        texts.insert(QString::fromLatin1(name), text);
    return texts;
}

// The worked patient: 40 years, 70 kg, drains 100, tube 200, 38 degrees, breathing 20/min.
FormTexts workedPatient(std::initializer_list<std::pair<const char *, QString>> changes = {})
{
    FormTexts texts = patient({ { "Text1", "40" }, { "Text2", "70" }, { "Text6", "100" }, { "Text7", "200" },
        { "Combo1", "38" }, { "Combo2", noVentilation }, { "Text9", "20" } });
    for (const auto &[name, text] : changes)
        texts.insert(QString::fromLatin1(name), text);
    return texts;
}

FormUpdate compute(const FormTexts &texts)
{
    return InfusionPlan::compute(texts, QLocale(QLocale::Russian, QLocale::Russia));
}

} // namespace

class TestInfusionPlan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void outputs_data();
    void outputs();
    void infusionVolume_data();
    void infusionVolume();
    void missingChoices_data();
    void missingChoices();
    void valuesThatCannotBeShown_data();
    void valuesThatCannotBeShown();
    void resetAndStart();
    void breathingPairs();
};

void TestInfusionPlan::outputs_data()
{
    QTest::addColumn<FormTexts>("inputs");
    QTest::addColumn<QStringList>("expected"); // Label18, 19, 20, 21, 25, 27

    QTest::newRow("worked example") << workedPatient() << QStringList { "2100", "1260", "840", "4900", "3030", "1260" };
    QTest::newRow("twelve hours") << workedPatient({ { "Combo4", "12" } })
                                  << QStringList { "2100", "1260", "840", "4900", "1515", "630" };
    QTest::newRow("typed 36 hours") << workedPatient({ { "Combo4", "36" } })
                                    << QStringList { "2100", "1260", "840", "4900", "4545", "1890" };
    QTest::newRow("emptied hours list") << workedPatient({ { "Combo4", "" } })
                                        << QStringList { "2100", "1260", "840", "4900", "0", "0" };
    QTest::newRow("72.3 kg stored as single") << workedPatient({ { "Text2", "72.3" } })
                                              << QStringList { "2169", "1301,4", "867,6", "5061", "3119,7", "1301,4" };
    QTest::newRow("elderly dry gas with hyponatraemia") << patient(
        { { "Text1", "65" }, { "Text2", "80" }, { "Text3", "125" }, { "Text5", "35" }, { "Combo2", dryGas },
            { "Text8", "10" } }) << QStringList { "2000", "1200", "800", "5600", "1663,38", "1200" };
}

void TestInfusionPlan::outputs()
{
    QFETCH(FormTexts, inputs);
    QFETCH(QStringList, expected);
    const FormUpdate update = compute(inputs);
    QVERIFY(!update.message);
    QStringList shown;
    for (const QString &field : InfusionPlan::outputFields())
        shown << update.textOf(field).value_or(QStringLiteral("<untouched>"));
    QCOMPARE(shown, expected);
}

void TestInfusionPlan::infusionVolume_data()
{
    QTest::addColumn<FormTexts>("inputs");
    QTest::addColumn<QString>("requirement");
    QTest::addColumn<QString>("volume");

    // Requirement bands by age, 70 kg.
    QTest::newRow("age 60 takes 30 ml/kg") << workedPatient({ { "Text1", "60" } }) << "2100"
                                           << "3030";
    QTest::newRow("age 60.5 takes 25 ml/kg") << workedPatient({ { "Text1", "60.5" } }) << "1750"
                                             << "2575";
    QTest::newRow("age 70 takes 20 ml/kg") << workedPatient({ { "Text1", "70" } }) << "1400"
                                           << "2120";

    // Sodium and haematocrit corrections, 70 kg.
    QTest::newRow("sodium 150") << workedPatient({ { "Text3", "150" } }) << "2100"
                                << "3392,069";
    QTest::newRow("sodium 145 haematocrit 40 no correction")
        << workedPatient({ { "Text3", "145" }, { "Text5", "40" } }) << "2100"
        << "3030";
    QTest::newRow("sodium 146") << workedPatient({ { "Text3", "146" } }) << "2100"
                                << "3102,414";
    QTest::newRow("sodium 131 haematocrit 38 negative")
        << workedPatient({ { "Text3", "131" }, { "Text5", "38" } }) << "2100"
        << "2216,62";
    QTest::newRow("sodium 131 haematocrit 45 takes haematocrit")
        << workedPatient({ { "Text3", "131" }, { "Text5", "45" } }) << "2100"
        << "3905";
    QTest::newRow("sodium unreadable reads as 140") << workedPatient({ { "Text3", "abc" } }) << "2100"
                                                    << "3030";

    // Breathing support.
    QTest::newRow("spontaneous 18 per minute no loss") << workedPatient({ { "Text9", "18" } }) << "2100"
                                                       << "3030";
    QTest::newRow("spontaneous rate empty no loss") << workedPatient({ { "Text9", "" } }) << "2100"
                                                    << "3030";
    QTest::newRow("spontaneous 30 per minute") << workedPatient({ { "Text9", "30" } }) << "2100"
                                               << "3590";
    QTest::newRow("warmed gas 24 hours") << workedPatient({ { "Combo2", warmedGas }, { "Text8", "24" } }) << "2100"
                                         << "3030";
    QTest::newRow("warmed gas hours empty") << workedPatient({ { "Combo2", warmedGas }, { "Text8", "" } }) << "2100"
                                            << "3510";
    QTest::newRow("dry gas 10 hours") << workedPatient({ { "Combo2", dryGas }, { "Text8", "10" } }) << "2100"
                                      << "3730";
    QTest::newRow("typed text that is no item") << workedPatient({ { "Combo2", "нет ВЛ " } }) << "2100"
                                                << "3030";

    // A temperature typed below 35 still computes.
    QTest::newRow("temperature 37") << workedPatient({ { "Combo1", "37" } }) << "2100"
                                    << "2820";
}

void TestInfusionPlan::infusionVolume()
{
    QFETCH(FormTexts, inputs);
    QFETCH(QString, requirement);
    QFETCH(QString, volume);
    const FormUpdate update = compute(inputs);
    QVERIFY(!update.message);
    QCOMPARE(update.textOf(QStringLiteral("Label18")), requirement);
    QCOMPARE(update.textOf(QStringLiteral("Label25")), volume);
}

void TestInfusionPlan::missingChoices_data()
{
    QTest::addColumn<FormTexts>("inputs");
    QTest::addColumn<QString>("message");

    QTest::newRow("ventilation prompt") << workedPatient({ { "Combo2", InfusionPlan::ventilationPrompt } })
                                        << "Выберите параметры вентиляции!";
    QTest::newRow("ventilation empty") << workedPatient({ { "Combo2", "" } }) << "Выберите параметры вентиляции!";
    QTest::newRow("fresh window") << patient({}) << "Выберите параметры вентиляции!";
    QTest::newRow("temperature empty") << workedPatient({ { "Combo1", "" } }) << "Выберите температуру тела!";
    QTest::newRow("temperature blanks") << workedPatient({ { "Combo1", "  " } }) << "Выберите температуру тела!";
    QTest::newRow("ventilation checked before temperature")
        << workedPatient({ { "Combo1", "" }, { "Combo2", "" } }) << "Выберите параметры вентиляции!";
}

void TestInfusionPlan::missingChoices()
{
    QFETCH(FormTexts, inputs);
    QFETCH(QString, message);
    const FormUpdate update = compute(inputs);
    QVERIFY(update.texts.isEmpty());
    QVERIFY(update.message);
    QCOMPARE(update.message->text, message);
    QCOMPARE(update.message->title, QStringLiteral("Не все параметры заданы"));
    QCOMPARE(update.message->icon, MessageIcon::Warning);
}

void TestInfusionPlan::valuesThatCannotBeShown_data()
{
    QTest::addColumn<FormTexts>("inputs");

    QTest::newRow("mass beyond double") << workedPatient({ { "Text2", "1e400" } });
    QTest::newRow("mass beyond single") << workedPatient({ { "Text2", "1e39" } });
    QTest::newRow("requirement beyond single") << workedPatient({ { "Text2", "3e37" } });
    QTest::newRow("hours beyond single volume") << workedPatient({ { "Combo4", "1e300" } });
    QTest::newRow("drains beyond double") << workedPatient({ { "Text6", "1e999" } });
}

void TestInfusionPlan::valuesThatCannotBeShown()
{
    QFETCH(FormTexts, inputs);
    const FormUpdate update = compute(inputs);
    QVERIFY(update.message);
    QCOMPARE(update.message->title, QStringLiteral("Ошибка вычисления"));
    for (const QString &field : InfusionPlan::outputFields())
        QCOMPARE(update.textOf(field), QString());
}

void TestInfusionPlan::resetAndStart()
{
    const FormUpdate start = InfusionPlan::startingTexts();
    QCOMPARE(start.textOf(QStringLiteral("Combo1")), QStringLiteral("37"));
    QCOMPARE(start.textOf(QStringLiteral("Combo2")), QStringLiteral("Вентиляция легких"));
    QCOMPARE(start.textOf(QStringLiteral("Combo4")), QStringLiteral("24"));

    const FormUpdate reset = InfusionPlan::reset();
    for (const char *field : { "Text1", "Text2", "Text3", "Text5", "Text6", "Text7", "Text8", "Text9", "Label18",
             "Label19", "Label20", "Label21", "Label25", "Label27" })
        QCOMPARE(reset.textOf(QString::fromLatin1(field)), QString());
    for (const auto &[field, text] : start.texts)
        QCOMPARE(reset.textOf(field), text);
    QVERIFY(!reset.message);
}

void TestInfusionPlan::breathingPairs()
{
    QVERIFY(InfusionPlan::isSpontaneousBreathing(noVentilation));
    QVERIFY(!InfusionPlan::isSpontaneousBreathing(warmedGas));
    QVERIFY(!InfusionPlan::isSpontaneousBreathing(dryGas));
    QVERIFY(!InfusionPlan::isSpontaneousBreathing(QStringLiteral("Нет ВЛ")));
}

QTEST_GUILESS_MAIN(TestInfusionPlan)
#include "test_infusion_plan.moc"
