/*
 * Tests the three dopamine calculator functions through computeColumn. It runs one column with a
 * Russian locale and reduces the outcome to the written output lines, the message line and the
 * index of the focused box. compute checks values, captions of failure and message icons.
 * missingInputs replaces each box in turn with every text read as zero. concentrationCaptions
 * checks each mode's three captions and that inexact mode texts give none.
 */
#include "dosing/dopamine_calculator.h"
#include "test_support.h"

#include <QTest>

#include <algorithm>
#include <initializer_list>

namespace
{

// The window's three columns, each computed by its own function.
enum class Column { InfusionRate, ReceivedDose, Concentration };

// Mode texts must match exactly, trailing dot included; the rows below rely on a text without it
// being no mode.
const QString milligramsMode = QStringLiteral("Расчет к-ва мг.");
const QString millilitresMode = QStringLiteral("Расчет к-ва мл.");
const QString percentMode = QStringLiteral("Расчет концентрации (%)");

const QString cannotCompute = test_support::computationFaultLine();

// What a column shows: its outputs as written, its message, and the text box it names for
// the focus (0 for the top one; -1 for none).
struct Shown {
    QStringList texts;
    std::optional<desktop::Message> message;
    int focus = -1;
};

// No focus becomes nullptr, which matches no field, so both "no focus" and an unlisted field give
// -1.
template <class Field> int indexOf(const std::optional<Field> &focus, std::initializer_list<Field> fields)
{
    const auto found = std::find(fields.begin(), fields.end(), focus.value_or(nullptr));
    return found == fields.end() ? -1 : int(found - fields.begin());
}

// What the column shows from its inputs top to bottom (the concentration column: its two text
// boxes, then its mode).
Shown computeColumn(Column column, const QStringList &in)
{
    using namespace dopamine_calculator;
    using test_support::Written;
    // The Russian locale writes a decimal comma, which is why expected values read "3,15" rather
    // than "3.15".
    const QLocale russian = test_support::russian();
    switch (column) {
    case Column::InfusionRate: {
        const auto outcome = infusionRate(
            { .dose = in.value(0), .milligrams = in.value(1), .millilitres = in.value(2), .mass = in.value(3) },
            russian);
        const RateOutputs &out = outcome.outputs;
        return {
            Written {}("rate", out.rate)("dropsPerMinute", out.dropsPerMinute)("dailyVolume", out.dailyVolume).lines,
            outcome.message,
            indexOf<RateField>(outcome.focus,
                { &RateInputs::dose, &RateInputs::milligrams, &RateInputs::millilitres, &RateInputs::mass })
        };
    }
    case Column::ReceivedDose: {
        const auto outcome = receivedDose(
            { .rate = in.value(0), .milligrams = in.value(1), .millilitres = in.value(2), .mass = in.value(3) },
            russian);
        return { Written {}("dose", outcome.outputs.dose).lines, outcome.message,
            indexOf<DoseField>(outcome.focus,
                { &DoseInputs::rate, &DoseInputs::milligrams, &DoseInputs::millilitres, &DoseInputs::mass }) };
    }
    case Column::Concentration:
        break;
    }
    // QStringList::value returns an empty string past the end, so a list without a mode asks for
    // the empty mode.
    const auto outcome = concentration({ .mode = in.value(2), .first = in.value(0), .second = in.value(1) }, russian);
    return { Written {}("result", outcome.outputs.result).lines, outcome.message,
        indexOf<ConcentrationField>(outcome.focus, { &ConcentrationInputs::first, &ConcentrationInputs::second }) };
}

} // namespace

Q_DECLARE_METATYPE(Column)

class TestDopamineCalculator : public QObject
{
    Q_OBJECT

private slots:
    void compute_data();
    void compute();
    void missingInputs_data();
    void missingInputs();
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

    // Each of the three rate outputs is written as empty when the rate cannot be computed.
    const QStringList rateEmptied { "rate=", "dropsPerMinute=", "dailyVolume=" };

    // Rate: D mcg/kg/min, Q mg, S ml, W kg.
    QTest::newRow("rate for 5 mcg/kg/min, 200 mg in 50 ml, 80 kg")
        << Column::InfusionRate << QStringList { "5", "200", "50", "80" }
        << QStringList { "rate=6", "dropsPerMinute=2", "dailyVolume=144" } << QString();
    // 3 mcg/kg/min for 70 kg at 4 mg/ml gives 3,15 ml/h and 1,05 drops per minute. The daily
    // volume is 75,60001 rather than 75,6 because 3,15 is held in single precision before it is
    // multiplied by 24.
    QTest::newRow("rate with fractions: the daily volume comes from the single rate")
        << Column::InfusionRate << QStringList { "3", "200", "50", "70" }
        << QStringList { "rate=3,15", "dropsPerMinute=1,05", "dailyVolume=75,60001" } << QString();
    // 1e30 divided by a 1e-30 concentration overflows single precision, so all three outputs are
    // emptied and the fault line is shown.
    QTest::newRow("rate beyond single range")
        << Column::InfusionRate << QStringList { "1e30", "1e-30", "50", "80" } << rateEmptied << cannotCompute;

    // Dose: R ml/h, Q mg, S ml, W kg.
    QTest::newRow("dose at 6 ml/h, 200 mg in 50 ml, 80 kg")
        << Column::ReceivedDose << QStringList { "6", "200", "50", "80" } << QStringList { "dose=5" } << QString();
    // 7 ml/h instead of 6 scales the dose of 5 by 7/6, written to seven significant digits.
    QTest::newRow("dose with a fraction") << Column::ReceivedDose << QStringList { "7", "200", "50", "80" }
                                          << QStringList { "dose=5,833333" } << QString();

    // Concentration: x, y, mode.
    QTest::newRow("milligrams in 50 ml at 4 %") << Column::Concentration << QStringList { "50", "4", milligramsMode }
                                                << QStringList { "result=2000" } << QString();
    // At 4 % a solution holds 40 mg per ml, so 200 mg need 5 ml; likewise, 50 ml hold 2000 mg.
    QTest::newRow("millilitres for 200 mg at 4 %")
        << Column::Concentration << QStringList { "200", "4", millilitresMode } << QStringList { "result=5" }
        << QString();
    // 200 mg in 50 ml is 4 mg/ml, which is 0,4 %.
    QTest::newRow("per cent of 200 mg in 50 ml") << Column::Concentration << QStringList { "200", "50", percentMode }
                                                 << QStringList { "result=0,4" } << QString();
    // Without a mode nothing is written and no message appears.
    QTest::newRow("concentration before a mode was chosen")
        << Column::Concentration << QStringList { "200", "50", "" } << QStringList {} << QString();
    // Differs from the millilitres mode only by the missing trailing dot, so it is not matched.
    QTest::newRow("concentration with a typed text that is no mode")
        << Column::Concentration << QStringList { "200", "50", "Расчет к-ва мл" } << QStringList {} << QString();
}

void TestDopamineCalculator::compute()
{
    QFETCH(Column, column);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, written);
    QFETCH(QString, message);

    // Covers every column the same way; columns and inputs come from the row.
    const Shown shown = computeColumn(column, inputs);
    QCOMPARE(shown.texts, written);
    QCOMPARE(test_support::messageLine(shown.message), message);
    // Every box the calculator shows is a warning.
    if (shown.message)
        QCOMPARE(shown.message->icon, desktop::Message::Icon::Warning);
}

// Each text box of a column missing alone, in every way it can be (empty, blanks, no number,
// 0; an empty one used to keep the last result): the column's results are emptied, every
// field is asked for and the box is named.
void TestDopamineCalculator::missingInputs_data()
{
    QTest::addColumn<Column>("column");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<int>("focus");

    // Each entry is a column with all its boxes filled and the outputs it writes when one of them
    // is missing.
    const struct {
        const char *name;
        Column column;
        QStringList filled;
        QStringList emptied;
    } columns[] = {
        { "rate", Column::InfusionRate, { "5", "200", "50", "80" }, { "rate=", "dropsPerMinute=", "dailyVolume=" } },
        { "dose", Column::ReceivedDose, { "6", "200", "50", "80" }, { "dose=" } },
        { "concentration, milligrams", Column::Concentration, { "50", "4", milligramsMode }, { "result=" } },
        { "concentration, millilitres", Column::Concentration, { "200", "4", millilitresMode }, { "result=" } },
        { "concentration, per cent", Column::Concentration, { "200", "50", percentMode }, { "result=" } },
    };
    for (const auto &[name, column, filled, emptied] : columns) {
        // The concentration column has two text boxes; index 2 holds its mode, which is never
        // replaced.
        const int boxes = column == Column::Concentration ? 2 : 4;
        for (int box = 0; box < boxes; ++box) {
            // Each box is replaced in turn by every text the number rules read as zero, giving one
            // row per box and kind.
            for (const auto &[kind, text] : test_support::textsReadAsZero()) {
                QStringList inputs = filled;
                inputs[box] = text;
                QTest::addRow("%s, box %d %s", name, box + 1, qPrintable(kind)) << column << inputs << emptied << box;
            }
        }
    }
    // Boxes 2 and 4 are both empty; focus 1 shows that the topmost missing box is the one named.
    QTest::newRow("rate: the top missing box is named")
        << Column::InfusionRate << QStringList { "5", "", "50", "" }
        << QStringList { "rate=", "dropsPerMinute=", "dailyVolume=" } << 1;
}

void TestDopamineCalculator::missingInputs()
{
    QFETCH(Column, column);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, written);
    QFETCH(int, focus);

    const Shown shown = computeColumn(column, inputs);
    QCOMPARE(shown.texts, written);
    // Every missing-input row expects the same line, asking for all fields to be filled.
    QCOMPARE(test_support::messageLine(shown.message),
        test_support::missingChoiceLine(QStringLiteral("Заполните все поля!")));
    QCOMPARE(shown.focus, focus);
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
    // Differs from the milligrams mode only in its first letter's case, so no captions are
    // returned.
    QTest::newRow("a typed text that is no mode") << QStringLiteral("расчет к-ва мг.") << QStringList {};
}

void TestDopamineCalculator::concentrationCaptions()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, written);
    QStringList texts;
    // When no captions are returned, texts stays an empty list and matches the row's empty
    // expectation.
    if (const auto captions = dopamine_calculator::concentrationCaptions(mode)) {
        texts = QStringList { QStringLiteral("first=") + captions->first, QStringLiteral("second=") + captions->second,
            QStringLiteral("result=") + captions->result };
    }
    QCOMPARE(texts, written);
}

QTEST_GUILESS_MAIN(TestDopamineCalculator)
#include "test_dopamine_calculator.moc"
