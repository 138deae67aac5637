#include "fluid_therapy/water_balance.h"

#include "form_checks.h"

#include <QTest>

using namespace FormChecks;
using WaterBalance::Breathing;

Q_DECLARE_METATYPE(WaterBalance::Breathing)

class TestWaterBalance : public QObject
{
    Q_OBJECT

private slots:
    void compute_data();
    void compute();
};

namespace
{

// The worked example: a day of spontaneous breathing at 20 per minute, 37 °C.
FormTexts example(Changes changes)
{
    const FormTexts base = emptyWith(WaterBalance::inputFields(),
        { { "Text1", "70" }, { "Combo1", "<65" }, { "Text2", "2000" }, { "Text3", "500" }, { "Text4", "1500" },
            { "Text5", "100" }, { "Text6", "200" }, { "Text7", "20" }, { "Text8", "37" }, { "Text9", "24" } });
    return with(base, changes);
}

QStringList outputs(const char *balance, const char *requirement, const char *diuresis, const char *extrarenal)
{
    return lines({ "Label11", "Label13", "Label15", "Label17" }, { balance, requirement, diuresis, extrarenal });
}

} // namespace

void TestWaterBalance::compute_data()
{
    QTest::addColumn<FormTexts>("inputs");
    QTest::addColumn<Breathing>("breathing");
    // The window asks for nothing; only a value that cannot be shown brings up a box.
    addUpdateColumns();

    const Breathing spontaneous = Breathing::Spontaneous;
    const Breathing humidified = Breathing::HumidifiedVentilation;
    const Breathing dry = Breathing::DryVentilation;

    QTest::newRow("spontaneous, 24 h") << example({}) << spontaneous << outputs("-280", "2100", "1260", "840")
                                       << QString();
    QTest::newRow("spontaneous, 12 h") << example({ { "Text9", "12" } }) << spontaneous
                                       << outputs("210", "1050", "630", "420") << QString();
    QTest::newRow("72.3 kg shows the single requirement through the double text")
        << emptyWith(WaterBalance::inputFields(),
               { { "Text1", "72.3" }, { "Combo1", "65-75" }, { "Text2", "1500" }, { "Text4", "1200" },
                   { "Text8", "38" }, { "Text9", "24" } })
        << dry << outputs("-1103,75", "1807,5", "1084,50007324219", "723,000048828125") << QString();
    QTest::newRow("dry ventilation, 12 h")
        << example({ { "Text9", "12" } }) << dry << outputs("30", "1050", "630", "420") << QString();
    QTest::newRow("humidified ventilation")
        << example({}) << humidified << outputs("-140", "2100", "1260", "840") << QString();
    QTest::newRow("humidified ventilation ignores the rate")
        << example({ { "Text7", "40" } }) << humidified << outputs("-140", "2100", "1260", "840") << QString();
    QTest::newRow("empty rate counts as a gain")
        << example({ { "Text7", "" } }) << spontaneous << outputs("1120", "2100", "1260", "840") << QString();
    QTest::newRow("rate under 18 counts as a gain")
        << example({ { "Text7", "16" } }) << spontaneous << outputs("0", "2100", "1260", "840") << QString();
    QTest::newRow("empty temperature reads as 0 degrees")
        << example({ { "Text8", "" } }) << spontaneous << outputs("7490", "2100", "1260", "840") << QString();
    QTest::newRow("temperature under 37 counts as a gain")
        << example({ { "Text8", "36" } }) << spontaneous << outputs("-70", "2100", "1260", "840") << QString();
    QTest::newRow("fractional temperature, 12 h") << example({ { "Text8", "38.5" }, { "Text9", "12" } }) << spontaneous
                                                  << outputs("-105", "1050", "630", "420") << QString();
    QTest::newRow("age 65-75") << example({ { "Combo1", "65-75" } }) << spontaneous
                               << outputs("-140", "1750", "1050", "700") << QString();
    QTest::newRow("age over 75") << example({ { "Combo1", ">75" } }) << spontaneous
                                 << outputs("0", "1400", "840", "560") << QString();
    QTest::newRow("age group typed by hand gives no requirement")
        << example({ { "Combo1", "70" } }) << spontaneous << outputs("560", "0", "0", "0") << QString();
    QTest::newRow("everything empty") << emptyWith(
        WaterBalance::inputFields(), { { "Combo1", "<65" }, { "Text8", "37" }, { "Text9", "24" } })
                                      << spontaneous << outputs("0", "0", "0", "0") << QString();
    QTest::newRow("body mass beyond single range")
        << example({ { "Text1", "1e39" } }) << spontaneous << outputs("", "", "", "") << computationFault;
}

void TestWaterBalance::compute()
{
    QFETCH(FormTexts, inputs);
    QFETCH(Breathing, breathing);
    compareWithRow(WaterBalance::compute(inputs, breathing, russian()));
}

QTEST_GUILESS_MAIN(TestWaterBalance)
#include "test_water_balance.moc"
