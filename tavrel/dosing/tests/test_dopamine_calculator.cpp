#include "dosing/dopamine_calculator.h"
#include "test_support.h"

#include <QTest>

namespace
{

// The window's three columns, each computed by its own function.
enum class Column { InfusionRate, ReceivedDose, Concentration };

const QString milligramsMode = QStringLiteral("Расчет к-ва мг.");
const QString millilitresMode = QStringLiteral("Расчет к-ва мл.");
const QString percentMode = QStringLiteral("Расчет концентрации (%)");

const QString cannotCompute = TestSupport::computationFaultLine();

// The column's outputs as written, and its message, from its inputs top to bottom (the
// concentration column: its two text boxes, then its mode).
std::pair<QStringList, std::optional<Message>> computeColumn(Column column, const QStringList &in)
{
    using namespace DopamineCalculator;
    using TestSupport::Written;
    const QLocale russian = TestSupport::russian();
    switch (column) {
    case Column::InfusionRate: {
        const auto outcome = infusionRate(
            { .dose = in.value(0), .milligrams = in.value(1), .millilitres = in.value(2), .mass = in.value(3) },
            russian);
        const RateOutputs &out = outcome.outputs;
        return {
            Written {}("rate", out.rate)("dropsPerMinute", out.dropsPerMinute)("dailyVolume", out.dailyVolume).lines,
            outcome.message
        };
    }
    case Column::ReceivedDose: {
        const auto outcome = receivedDose(
            { .rate = in.value(0), .milligrams = in.value(1), .millilitres = in.value(2), .mass = in.value(3) },
            russian);
        return { Written {}("dose", outcome.outputs.dose).lines, outcome.message };
    }
    case Column::Concentration:
        break;
    }
    const auto outcome = concentration({ .mode = in.value(2), .first = in.value(0), .second = in.value(1) }, russian);
    return { Written {}("result", outcome.outputs.result).lines, outcome.message };
}

} // namespace

Q_DECLARE_METATYPE(Column)

class TestDopamineCalculator : public QObject
{
    Q_OBJECT

private slots:
    void compute_data();
    void compute();
    void concentrationCaptions_data();
    void concentrationCaptions();
};

void TestDopamineCalculator::compute_data()
{
    QTest::addColumn<Column>("column");
    // The text boxes top to bottom, then the mode list.
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("message");

    const QStringList rateEmptied { "rate=", "dropsPerMinute=", "dailyVolume=" };

    // Rate: D mcg/kg/min, Q mg, S ml, W kg.
    QTest::newRow("rate for 5 mcg/kg/min, 200 mg in 50 ml, 80 kg")
        << Column::InfusionRate << QStringList { "5", "200", "50", "80" }
        << QStringList { "rate=6", "dropsPerMinute=2", "dailyVolume=144" } << QString();
    QTest::newRow("rate with fractions: the daily volume comes from the single rate")
        << Column::InfusionRate << QStringList { "3", "200", "50", "70" }
        << QStringList { "rate=3,15", "dropsPerMinute=1,05", "dailyVolume=75,60001" } << QString();
    QTest::newRow("rate: an empty dose does nothing")
        << Column::InfusionRate << QStringList { "", "200", "50", "80" } << QStringList {} << QString();
    QTest::newRow("rate: an empty mass does nothing")
        << Column::InfusionRate << QStringList { "5", "200", "50", "" } << QStringList {} << QString();
    QTest::newRow("rate: blanks are not empty and read as 0")
        << Column::InfusionRate << QStringList { " ", "200", "50", "80" }
        << QStringList { "rate=0", "dropsPerMinute=0", "dailyVolume=0" } << QString();
    QTest::newRow("rate: 0 mg cannot be divided by")
        << Column::InfusionRate << QStringList { "5", "0", "50", "80" } << rateEmptied << cannotCompute;
    QTest::newRow("rate: unreadable milligrams read as 0")
        << Column::InfusionRate << QStringList { "5", "мг", "50", "80" } << rateEmptied << cannotCompute;
    QTest::newRow("rate beyond single range")
        << Column::InfusionRate << QStringList { "1e30", "1e-30", "50", "80" } << rateEmptied << cannotCompute;

    // Dose: R ml/h, Q mg, S ml, W kg.
    QTest::newRow("dose at 6 ml/h, 200 mg in 50 ml, 80 kg")
        << Column::ReceivedDose << QStringList { "6", "200", "50", "80" } << QStringList { "dose=5" } << QString();
    QTest::newRow("dose with a fraction") << Column::ReceivedDose << QStringList { "7", "200", "50", "80" }
                                          << QStringList { "dose=5,833333" } << QString();
    QTest::newRow("dose: an empty rate does nothing")
        << Column::ReceivedDose << QStringList { "", "200", "50", "80" } << QStringList {} << QString();
    QTest::newRow("dose: an empty volume does nothing")
        << Column::ReceivedDose << QStringList { "6", "200", "", "80" } << QStringList {} << QString();
    QTest::newRow("dose: 0 kg cannot be divided by")
        << Column::ReceivedDose << QStringList { "6", "200", "50", "0" } << QStringList { "dose=" } << cannotCompute;
    QTest::newRow("dose: 0 ml cannot be divided by")
        << Column::ReceivedDose << QStringList { "6", "200", " ", "80" } << QStringList { "dose=" } << cannotCompute;

    // Concentration: x, y, mode.
    QTest::newRow("milligrams in 50 ml at 4 %") << Column::Concentration << QStringList { "50", "4", milligramsMode }
                                                << QStringList { "result=2000" } << QString();
    QTest::newRow("millilitres for 200 mg at 4 %")
        << Column::Concentration << QStringList { "200", "4", millilitresMode } << QStringList { "result=5" }
        << QString();
    QTest::newRow("per cent of 200 mg in 50 ml") << Column::Concentration << QStringList { "200", "50", percentMode }
                                                 << QStringList { "result=0,4" } << QString();
    QTest::newRow("milligrams with no per cent is 0")
        << Column::Concentration << QStringList { "50", "0", milligramsMode } << QStringList { "result=0" }
        << QString();
    QTest::newRow("millilitres at 0 % cannot be divided by")
        << Column::Concentration << QStringList { "200", "0", millilitresMode } << QStringList { "result=" }
        << cannotCompute;
    QTest::newRow("per cent in 0 ml cannot be divided by")
        << Column::Concentration << QStringList { "200", "abc", percentMode } << QStringList { "result=" }
        << cannotCompute;
    QTest::newRow("concentration: an empty field does nothing")
        << Column::Concentration << QStringList { "200", "", percentMode } << QStringList {} << QString();
    QTest::newRow("concentration before a mode was chosen")
        << Column::Concentration << QStringList { "200", "50", "" } << QStringList {} << QString();
    QTest::newRow("concentration with a typed text that is no mode")
        << Column::Concentration << QStringList { "200", "50", "Расчет к-ва мл" } << QStringList {} << QString();
}

void TestDopamineCalculator::compute()
{
    QFETCH(Column, column);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, written);
    QFETCH(QString, message);

    const auto [texts, shown] = computeColumn(column, inputs);
    QCOMPARE(texts, written);
    QCOMPARE(TestSupport::messageLine(shown), message);
    // Every box the calculator shows is a warning.
    if (shown)
        QCOMPARE(shown->icon, MessageIcon::Warning);
}

void TestDopamineCalculator::concentrationCaptions_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("written");

    QTest::newRow("milligrams") << milligramsMode
                                << QStringList { "first=милилитры", "second=проценты", "result=милиграммы" };
    QTest::newRow("millilitres") << millilitresMode
                                 << QStringList { "first=милиграммы", "second=проценты", "result=милилитры" };
    QTest::newRow("per cent") << percentMode
                              << QStringList { "first=милиграммы", "second=милилитры", "result=концентрация (%)" };
    QTest::newRow("a typed text that is no mode") << QStringLiteral("расчет к-ва мг.") << QStringList {};
}

void TestDopamineCalculator::concentrationCaptions()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, written);
    QStringList texts;
    if (const auto captions = DopamineCalculator::concentrationCaptions(mode)) {
        texts = QStringList { QStringLiteral("first=") + captions->first, QStringLiteral("second=") + captions->second,
            QStringLiteral("result=") + captions->result };
    }
    QCOMPARE(texts, written);
}

QTEST_GUILESS_MAIN(TestDopamineCalculator)
#include "test_dopamine_calculator.moc"
