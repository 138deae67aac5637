/*
 * Tests two handlers: one spreads a volume over body sectors, the other runs the four dilution
 * calculators, each against a model from modelOf. distributeOverSectors checks the volume text and
 * that a patient is set, then writes nine shares in a fixed order and stops at the first one that
 * reaches 1e15. dilutionCalculatorForTag maps a tag to a calculator whose operation is a
 * CWaterElectrolits member. runDilutionCalculator checks the two fields, computes a result that
 * scales with the patient's blood volume, and reports floating-point faults as message boxes whose
 * texts are compared here.
 */
#include "fluids/clswaterelectrolits.h"
#include "fluids/dilution_calculators.h"
#include "fluids/floating_point_fault.h"
#include "fluids/sector_distribution.h"

#include "fluids_test_support.h"

#include <QTest>

using namespace fluids;

namespace
{

// None leaves a default model, for the cases before a patient is set.
enum class Patient { None, Man70, Woman70 };

CWaterElectrolits modelOf(Patient patient)
{
    CWaterElectrolits model;
    // Both patients are 180 cm and 70 kg, so only the sex differs, and with it the blood volume
    // (4900 or 4550 ml).
    if (patient != Patient::None)
        model.SetPatient(180, patient == Patient::Man70, 70);
    return model;
}

const QString noMessage = QStringLiteral("none");

QString messageText(const std::optional<desktop::Message> &message)
{
    // A missing message becomes "none", so one string column covers both cases.
    return message ? message->text : noMessage;
}

// The shares written, in the order plasma, interstitial space, cells, each by kind; one not
// written is "-".
QStringList sharesOf(const SectorShares &shares)
{
    QStringList texts;
    bool anyWritten = false;
    for (const SectorShares::PerKind *sector : { &shares.plasma, &shares.interstitial, &shares.cells }) {
        for (const std::optional<QString> &text : *sector) {
            texts << text.value_or(QStringLiteral("-"));
            anyWritten = anyWritten || text.has_value();
        }
    }
    // An empty list means no share was written, so a refusal is told apart from nine shares each
    // shown as "-".
    return anyWritten ? texts : QStringList();
}

} // namespace

// Registers these types so they can serve as data columns.
Q_DECLARE_METATYPE(Patient)
Q_DECLARE_METATYPE(SectorInput)
Q_DECLARE_METATYPE(DilutionCalculator::Field)

class TestSectorsAndCalculators : public QObject
{
    Q_OBJECT

private slots:
    void sectors_data();
    void sectors();
    void sectorsAskForTheVolumeAndThePatient_data();
    void sectorsAskForTheVolumeAndThePatient();
    void calculators_data();
    void calculators();
    void calculatorsAskForWhatTheyScaleBy_data();
    void calculatorsAskForWhatTheyScaleBy();
    void onlyTagsOneToFourAreCalculators();
};

void TestSectorsAndCalculators::sectors_data()
{
    QTest::addColumn<Patient>("patient");
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QStringList>("shares"); // plasma, interstitial, cells; each glucose, crystalloids, colloids
    QTest::addColumn<QString>("message");

    // For 900 ml, plasma takes 1/15 of the glucose (60), 1/5 of the crystalloids (180) and all the
    // colloids. The interstitial space takes 4/15 and 4/5 (240, 720), and the cells take the
    // remaining 2/3 of the glucose (600). The shares do not depend on the sex.
    const QStringList man900 { "60,0", "180,0", "900,0", "240,0", "720,0", "0,0", "600,0", "0,0", "0,0" };
    QTest::newRow("man, 900 ml") << Patient::Man70 << "900" << man900 << noMessage;
    QTest::newRow("woman, 900 ml: the same shares") << Patient::Woman70 << "900" << man900 << noMessage;
    QTest::newRow("fractional volume") << Patient::Man70 << "100.5"
                                       << QStringList { "6,7", "20,1", "100,5", "26,8", "80,4", "0,0", "67,0", "0,0",
                                              "0,0" }
                                       << noMessage;
    QTest::newRow("volume beyond range") << Patient::Man70 << "1e999" << QStringList {} << "Floating point overflow";
    // From 10^15 on a share is a runaway number: the handler stops at the first one, with the
    // shares before it written.
    QTest::newRow("volume pasted as 1e308") << Patient::Man70 << "1e308" << QStringList {} << "Floating point overflow";
    // At 1e15 the plasma's colloid share is 1e15 itself, so the two shares before it are written
    // and the other seven are not.
    QTest::newRow("colloids reach 1e15") << Patient::Man70 << "1e15"
                                         << QStringList { "66666666666666,7", "200000000000000,0", "-", "-", "-", "-",
                                                "-", "-", "-" }
                                         << "Floating point overflow";
    // At 999999999999999 every share stays below 1e15, so all nine are written.
    QTest::newRow("just below 1e15") << Patient::Man70 << "999999999999999"
                                     << QStringList { "66666666666666,6", "199999999999999,8", "999999999999999,0",
                                            "266666666666666,4", "799999999999999,3", "0,0", "666666666666666,0", "0,0",
                                            "0,0" }
                                     << noMessage;
}

void TestSectorsAndCalculators::sectors()
{
    QFETCH(Patient, patient);
    QFETCH(QString, volume);
    QFETCH(QStringList, shares);
    QFETCH(QString, message);

    const CWaterElectrolits model = modelOf(patient);
    const auto outcome = distributeOverSectors(model, volume, russian);
    QCOMPARE(messageText(outcome.message), message);
    QCOMPARE(sharesOf(outcome.outputs), shares);
}

// A volume that reads as 0, or no patient yet, would spread into shares of 0: the input-error
// box, nothing written, and the focus on the volume or on the mass that "Да" starts from.
void TestSectorsAndCalculators::sectorsAskForTheVolumeAndThePatient_data()
{
    QTest::addColumn<Patient>("patient");
    QTest::addColumn<QString>("volume");
    QTest::addColumn<SectorInput>("focus");

    for (const char *volume : { "", "  ", "abc", "-", ".", "0" })
        QTest::addRow("volume \"%s\"", volume) << Patient::Man70 << volume << SectorInput::Volume;
    // With no patient the focus goes to the mass field, even though the volume is valid.
    QTest::newRow("before Да") << Patient::None << "900" << SectorInput::Mass;
}

void TestSectorsAndCalculators::sectorsAskForTheVolumeAndThePatient()
{
    QFETCH(Patient, patient);
    QFETCH(QString, volume);
    QFETCH(SectorInput, focus);

    const auto outcome = distributeOverSectors(modelOf(patient), volume, russian);
    QCOMPARE(outcome.message, inputErrorMessage());
    QVERIFY(outcome.focus == focus);
    QVERIFY(sharesOf(outcome.outputs).isEmpty());
}

void TestSectorsAndCalculators::calculators_data()
{
    QTest::addColumn<Patient>("patient");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("message");

    const QString inputError = QStringLiteral("Введите данные");
    const QString byZero = QStringLiteral("Floating point division by zero");
    const QString invalid = QStringLiteral("Invalid floating point operation");

    // The man's rows fit first × (4900 − second) / 4900: 120 × 3900 / 4900 = 95.51, written as 96.
    // The woman's 4550 ml gives 93.6, written as 94.
    QTest::newRow("1 man: 95.51") << Patient::Man70 << 1 << "120"
                                  << "1000"
                                  << "96" << noMessage;
    // 1225 and the woman's 1137.5 stand in the ratio 4900 to 4550. Results are written as whole
    // numbers, so 1137.5 becomes 1138.
    QTest::newRow("2 man") << Patient::Man70 << 2 << "40"
                           << "30"
                           << "1225" << noMessage;
    // Tag 3 fits first × 4900 / (4900 − second): 96 × 4900 / 3900 = 120.6, written as 121. The
    // woman's 96 × 4550 / 3550 gives 123.
    QTest::newRow("3 man: 120.6") << Patient::Man70 << 3 << "96"
                                  << "1000"
                                  << "121" << noMessage;
    // Tag 4 runs from a start of 30 up to a target of 40 and fits 4900 × (40 − 30) / 40 = 1225.
    QTest::newRow("4 man") << Patient::Man70 << 4 << "30"
                           << "40"
                           << "1225" << noMessage;
    QTest::newRow("1 woman") << Patient::Woman70 << 1 << "120"
                             << "1000"
                             << "94" << noMessage;
    QTest::newRow("2 woman: 1137.5 rounds up") << Patient::Woman70 << 2 << "40"
                                               << "30"
                                               << "1138" << noMessage;
    QTest::newRow("3 woman") << Patient::Woman70 << 3 << "96"
                             << "1000"
                             << "123" << noMessage;
    QTest::newRow("4 woman") << Patient::Woman70 << 4 << "30"
                             << "40"
                             << "1138" << noMessage;

    QTest::newRow("1 empty first field") << Patient::Man70 << 1 << ""
                                         << "1000"
                                         << "" << inputError;
    QTest::newRow("3 empty second field") << Patient::Man70 << 3 << "96"
                                          << ""
                                          << "" << inputError;
    // Tag 2 needs the target below the start and tag 4 needs it above. Equal or reversed values
    // are an input error.
    QTest::newRow("2 target equal to start") << Patient::Man70 << 2 << "40"
                                             << "40"
                                             << "" << inputError;
    QTest::newRow("2 target above start") << Patient::Man70 << 2 << "30"
                                          << "40"
                                          << "" << inputError;
    QTest::newRow("4 target below start") << Patient::Man70 << 4 << "40"
                                          << "30"
                                          << "" << inputError;
    QTest::newRow("4 target equal to start") << Patient::Man70 << 4 << "40"
                                             << "40"
                                             << "" << inputError;
    QTest::newRow("2 start 0, negative target") << Patient::Man70 << 2 << "0"
                                                << "-5"
                                                << "" << noMessage;

    // Without a patient the blood volume is 0. Tag 1 then divides by zero, or computes 0 / 0 when
    // the second field is 0, and tag 3 gives 0 / 0 when nothing is removed. Tags 2 and 4 give 0,
    // written as an empty result with no message.
    QTest::newRow("1 before Да") << Patient::None << 1 << "120"
                                 << "1000"
                                 << "" << byZero;
    QTest::newRow("1 before Да, nothing added") << Patient::None << 1 << "120"
                                                << "0"
                                                << "" << invalid;
    QTest::newRow("2 before Да gives 0") << Patient::None << 2 << "40"
                                         << "30"
                                         << "" << noMessage;
    QTest::newRow("4 before Да gives 0") << Patient::None << 4 << "30"
                                         << "40"
                                         << "" << noMessage;
    QTest::newRow("3 before Да, nothing removed") << Patient::None << 3 << "96"
                                                  << "0"
                                                  << "" << invalid;
    // Removing the man's whole 4900 ml leaves a divisor of zero.
    QTest::newRow("3 removing the whole blood volume") << Patient::Man70 << 3 << "96"
                                                       << "4900"
                                                       << "" << byZero;
    QTest::newRow("1 value beyond range") << Patient::Man70 << 1 << "1e999"
                                          << "1000"
                                          << ""
                                          << "Floating point overflow";
    QTest::newRow("1 volume pasted as 1e308") << Patient::Man70 << 1 << "120"
                                              << "1e308"
                                              << ""
                                              << "Floating point overflow";
    // A result of 1e15 or more is reported as overflow, while 999999999999999 is still written.
    QTest::newRow("1 result of 1e15") << Patient::Man70 << 1 << "1e15"
                                      << "0"
                                      << ""
                                      << "Floating point overflow";
    QTest::newRow("1 result just below 1e15") << Patient::Man70 << 1 << "999999999999999"
                                              << "0"
                                              << "999999999999999" << noMessage;
    QTest::newRow("3 value pasted as 1e308") << Patient::Man70 << 3 << "1e308"
                                             << "1000"
                                             << ""
                                             << "Floating point overflow";
    // Tag 4 divides by the huge target, so the result tends to the whole blood volume, 4900,
    // instead of overflowing.
    QTest::newRow("4 target pasted as 1e308: the quotient is tiny, no overflow") << Patient::Man70 << 4 << "30"
                                                                                 << "1e308"
                                                                                 << "4900" << noMessage;
    // A target of −1e308 pushes tag 2's result beyond the double range.
    QTest::newRow("2 target pasted as -1e308") << Patient::Man70 << 2 << "30"
                                               << "-1e308"
                                               << ""
                                               << "Floating point overflow";
}

void TestSectorsAndCalculators::calculators()
{
    QFETCH(Patient, patient);
    QFETCH(int, tag);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, result);
    QFETCH(QString, message);

    const DilutionCalculator *calculator = dilutionCalculatorForTag(tag);
    // dilutionCalculatorForTag returns null for unknown tags, so this check guards the dereference
    // below.
    QVERIFY(calculator);
    const auto outcome = runDilutionCalculator(modelOf(patient), *calculator, first, second, russian);
    QCOMPARE(outcome.outputs.result, result);
    QCOMPARE(messageText(outcome.message), message);
    // Input errors must also be the exact shared input-error box, titled "Ошибка ввода".
    if (outcome.message && message == QStringLiteral("Введите данные")) {
        QCOMPARE(*outcome.message, inputErrorMessage());
        QCOMPARE(outcome.message->title, QStringLiteral("Ошибка ввода"));
    }
}

// The value each calculator scales, the target it dilutes to, or the start it concentrates
// from reading as 0 would give a made-up figure: the input-error box, an empty result and the
// focus on that field. The other field may read as 0.
void TestSectorsAndCalculators::calculatorsAskForWhatTheyScaleBy_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<DilutionCalculator::Field>("focus");

    using Field = DilutionCalculator::Field;
    // Tag 2 is checked on its target, the second field. Tags 1, 3 and 4 are checked on the first
    // field, while the other field keeps a usable value.
    for (const char *text : { "  ", "abc", "-", ".", "0" }) {
        QTest::addRow("1 value \"%s\"", text) << 1 << text << "1000" << Field::First;
        QTest::addRow("2 target \"%s\"", text) << 2 << "40" << text << Field::Second;
        QTest::addRow("3 value \"%s\"", text) << 3 << text << "1000" << Field::First;
        QTest::addRow("4 start \"%s\"", text) << 4 << text << "40" << Field::First;
    }
}

void TestSectorsAndCalculators::calculatorsAskForWhatTheyScaleBy()
{
    QFETCH(int, tag);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(DilutionCalculator::Field, focus);

    // The tags here are 1 to 4, for which onlyTagsOneToFourAreCalculators shows the lookup is not
    // null.
    const auto outcome
        = runDilutionCalculator(modelOf(Patient::Man70), *dilutionCalculatorForTag(tag), first, second, russian);
    QCOMPARE(outcome.message, inputErrorMessage());
    QVERIFY(outcome.focus == focus);
    QCOMPARE(outcome.outputs.result, QString());
}

void TestSectorsAndCalculators::onlyTagsOneToFourAreCalculators()
{
    // Tags 0 and 5 fall outside the table and give null. Tag 3 must map to HbAfterRemoval, the
    // operation behind the removal rows above.
    QVERIFY(!dilutionCalculatorForTag(0));
    QVERIFY(!dilutionCalculatorForTag(5));
    QCOMPARE(dilutionCalculatorForTag(3)->tag, 3);
    QVERIFY(dilutionCalculatorForTag(3)->operation == &CWaterElectrolits::HbAfterRemoval);
}

// Runs the slots with a QCoreApplication, since no widgets are created.
QTEST_GUILESS_MAIN(TestSectorsAndCalculators)
#include "test_sectors_and_calculators.moc"
