/*
 * Checks how CWaterElectrolits turns a patient into volumes, and how the setUpPatient handler
 * turns the typed mass, height and sex buttons into a model update and a band of texts. SetPatient
 * stores the height, the sex and a mass, which is either the typed mass or the ideal mass. It
 * derives each water compartment as a fixed share of that mass and the blood volume from it, and
 * it leaves the blood-loss estimate alone. setUpPatient checks the texts before it touches the
 * model, so a refused or faulty entry keeps the previous patient and writes nothing. A valid entry
 * writes the mass, the blood volume and every compartment together.
 */
#include "fluids/clswaterelectrolits.h"
#include "fluids/floating_point_fault.h"
#include "fluids/patient_setup.h"

#include "test_support.h"

#include <QTest>

using namespace fluids;

// Registers the enums used as column types, so QTest::addColumn and QFETCH can carry them.
Q_DECLARE_METATYPE(Compartment)
Q_DECLARE_METATYPE(PatientInput)

class TestPatientModel : public QObject
{
    Q_OBJECT

private slots:
    void startsEmpty();
    void setPatient_data();
    void setPatient();
    void zeroMassKeepsTheBloodVolume();
    void secondPatientKeepsTheEstimate();
    void massBeyondRangeIsAnOverflow();
    void compartmentText_data();
    void compartmentText();
    void patientSetup_data();
    void patientSetup();
    void patientSetupWithOverflowShowsTheBox();
    void patientSetupWithMissingInput_data();
    void patientSetupWithMissingInput();
    void impossibleBodyIsRefused_data();
    void impossibleBodyIsRefused();
};

void TestPatientModel::startsEmpty()
{
    // A default-constructed model is a man with no mass, no blood volume and loss class 0, which
    // is where the tests that build a bare model start from.
    const CWaterElectrolits model;
    QCOMPARE(model.male, true);
    QCOMPARE(model.mass, 0.0);
    QCOMPARE(model.bloodVolume, 0.0);
    QCOMPARE(model.lossClass, 0);
}

void TestPatientModel::setPatient_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("male");
    QTest::addColumn<double>("typedMass");
    QTest::addColumn<double>("mass");
    QTest::addColumn<double>("bloodVolume");

    // Blood volume is 70 ml per kg for a man and 65 for a woman: 70 × 70 = 4900 and 70 × 65 =
    // 4550.
    QTest::newRow("man 70 kg 180 cm") << 180.0 << true << 70.0 << 70.0 << 4900.0;
    QTest::newRow("woman 70 kg 180 cm") << 180.0 << false << 70.0 << 70.0 << 4550.0;
    // At a body-mass index of 40 or more the ideal mass replaces the typed one. 140 / 1.8² is
    // 43.2, and the man's ideal mass at 180 cm fits 0.8 × (180 − 87) = 74.4, giving 74.4 × 70 =
    // 5208 ml. The woman's rows fit 0.6 × 180 − 39.2 = 68.8, and 68.8 × 65 = 4472 ml.
    QTest::newRow("man 140 kg, BMI 43.2: ideal mass") << 180.0 << true << 140.0 << 74.4 << 5208.0;
    QTest::newRow("woman 140 kg, BMI 43.2: ideal mass") << 180.0 << false << 140.0 << 68.8 << 4472.0;
    // The threshold is inclusive: 160 / 2² is exactly 40, so 0.8 × (200 − 87) = 90.4 kg is used.
    QTest::newRow("BMI exactly 40, 200 cm") << 200.0 << true << 160.0 << 90.4 << 6328.0;
    QTest::newRow("BMI exactly 40, 100 cm") << 100.0 << true << 40.0 << 10.4 << 728.0;
    // As the row name says, 129.6 kg at 180 cm counts as just under 40, so the typed mass stays
    // and gives 129.6 × 70 = 9072 ml.
    QTest::newRow("129.6 kg at 180 cm is just below 40") << 180.0 << true << 129.6 << 129.6 << 9072.0;
    // With a height of 0 the typed mass is kept, not replaced.
    QTest::newRow("height 0 keeps the typed mass") << 0.0 << true << 70.0 << 70.0 << 4900.0;
    // SetPatient alone still applies a negative ideal mass: 0.8 × (50 − 87) = −29.6, and −29.6 ×
    // 70 = −2072. Such heights are refused only by setUpPatient, in impossibleBodyIsRefused.
    QTest::newRow("negative ideal mass for a man below 87 cm") << 50.0 << true << 70.0 << -29.6 << -2072.0;
    QTest::newRow("negative ideal mass for a woman below 65 cm") << 50.0 << false << 70.0 << -9.2 << -598.0;
}

void TestPatientModel::setPatient()
{
    QFETCH(double, height);
    QFETCH(bool, male);
    QFETCH(double, typedMass);
    QFETCH(double, mass);
    QFETCH(double, bloodVolume);

    // Each compartment is checked as a share of the mass actually used, so the ideal-mass rows
    // also prove that the compartments follow the replaced mass.
    const CWaterElectrolits model = patient(height, male, typedMass);
    QCOMPARE(model.height, height);
    QCOMPARE(model.male, male);
    QCOMPARE(model.mass, mass);
    QCOMPARE(model.totalWater, 0.6 * mass);
    QCOMPARE(model.intracellular, 0.4 * mass);
    QCOMPARE(model.extracellular, 0.2 * mass);
    QCOMPARE(model.interstitial, 0.16 * mass);
    QCOMPARE(model.plasma, 0.04 * mass);
    QCOMPARE(model.bloodVolume, bloodVolume);
}

void TestPatientModel::zeroMassKeepsTheBloodVolume()
{
    // A mass of 0 zeroes the compartments but does not recompute the blood volume. It stays 0 on a
    // fresh model, then keeps the man's 4900 ml even after the switch to a woman, for whom 65
    // ml/kg would give a different figure.
    CWaterElectrolits model;
    model.SetPatient(180, true, 0);
    QCOMPARE(model.bloodVolume, 0.0);
    model.SetPatient(180, true, 70);
    model.SetPatient(180, false, 0);
    QCOMPARE(model.mass, 0.0);
    QCOMPARE(model.totalWater, 0.0);
    QCOMPARE(model.plasma, 0.0);
    QCOMPARE(model.bloodVolume, 4900.0);
}

void TestPatientModel::secondPatientKeepsTheEstimate()
{
    CWaterElectrolits model = patient(180, true, 70);
    model.hb = 120;
    // EstimateBloodLoss(120, 80) on 4900 ml gives a loss of 0.40 × 4900 = 1960 ml and class 4.
    // SetPatient for another patient must leave hb, the loss and the class as they were.
    model.EstimateBloodLoss(120, 80);
    model.SetPatient(180, false, 60);
    QCOMPARE(model.hb, 120.0);
    QCOMPARE(model.bloodLoss, 1960.0);
    QCOMPARE(model.lossClass, 4);
}

void TestPatientModel::massBeyondRangeIsAnOverflow()
{
    CWaterElectrolits model;
    try {
        // An infinite mass must raise FloatingPointError tagged Overflow. The check after the
        // catch shows that it is raised before the mass is stored, so the model keeps 0.
        model.SetPatient(180, true, std::numeric_limits<double>::infinity());
        // Reached only if SetPatient returned without throwing.
        QFAIL("no fault");
    } catch (const FloatingPointError &error) {
        QCOMPARE(error.fault, FloatingPointFault::Overflow);
    }
    QCOMPARE(model.mass, 0.0);
}

void TestPatientModel::compartmentText_data()
{
    QTest::addColumn<Compartment>("compartment");
    QTest::addColumn<QString>("expected");

    // Compartments are given in litres with one decimal and a comma separator (0.6 × 70 = 42,0),
    // the blood volume in millilitres. The embedded newlines and spaces belong to the expected
    // label layout and must match exactly.
    QTest::newRow("total water") << Compartment::TotalWater << "Общий Объём Воды(60%) 42,0 л.";
    QTest::newRow("intracellular") << Compartment::Intracellular << " \n внутриклеточный \n (40%) \n28,0 л.";
    QTest::newRow("extracellular") << Compartment::Extracellular << "внеклеточный (20%) 14,0 л.";
    QTest::newRow("interstitial") << Compartment::Interstitial << "интерстициальный (16%) \n11,2 л.";
    QTest::newRow("plasma") << Compartment::Plasma << "плазма \n (4%) \n2,8 л.";
    QTest::newRow("blood volume") << Compartment::BloodVolume << "ОЦК  4900,0 мл.";
}

void TestPatientModel::compartmentText()
{
    QFETCH(Compartment, compartment);
    QFETCH(QString, expected);
    QCOMPARE(patient(180, true, 70).CompartmentText(compartment, russian), expected);
}

void TestPatientModel::patientSetup_data()
{
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QString>("height");
    QTest::addColumn<bool>("maleDown");
    QTest::addColumn<bool>("femaleDown");
    QTest::addColumn<bool>("done");
    QTest::addColumn<QString>("massShown"); // "-": not written
    QTest::addColumn<QString>("bloodVolume");

    QTest::newRow("man") << "70"
                         << "180" << true << false << true << "вес: 70 кг"
                         << "ОЦК  4900,0 мл.";
    QTest::newRow("woman") << "70"
                           << "180" << false << true << true << "вес: 70 кг"
                           << "ОЦК  4550,0 мл.";
    // The shown mass is the mass used, rounded to whole kilograms: the ideal 74.4 is written as
    // "вес: 74 кг".
    QTest::newRow("ideal mass") << "140"
                                << "180" << true << false << true << "вес: 74 кг"
                                << "ОЦК  5208,0 мл.";
}

void TestPatientModel::patientSetup()
{
    QFETCH(QString, mass);
    QFETCH(QString, height);
    QFETCH(bool, maleDown);
    QFETCH(bool, femaleDown);
    QFETCH(bool, done);
    QFETCH(QString, massShown);
    QFETCH(QString, bloodVolume);

    CWaterElectrolits model;
    const PatientSetup setup = setUpPatient(model, { mass, height, maleDown, femaleDown }, russian);
    QCOMPARE(setup.done, done);
    // A successful setup shows no message box.
    QVERIFY(!setup.outcome.message);
    const PatientBand &band = setup.outcome.outputs;
    const QString none = QStringLiteral("-");
    // value_or("-") lets one string column tell "not written" apart from any written text.
    QCOMPARE(band.mass.value_or(none), massShown);
    QCOMPARE(band.bloodVolume.value_or(none), bloodVolume);
    // The compartments are written together with the mass, or not at all.
    const QString totalWater = done ? model.CompartmentText(Compartment::TotalWater, russian) : none;
    QCOMPARE(band.totalWater.value_or(none), totalWater);
    for (const auto *compartment : { &band.intracellular, &band.extracellular, &band.interstitial, &band.plasma })
        QCOMPARE(compartment->has_value(), done);
}

void TestPatientModel::patientSetupWithOverflowShowsTheBox()
{
    CWaterElectrolits model;
    const PatientSetup setup
        = setUpPatient(model, { QStringLiteral("1e999"), QStringLiteral("180"), true, false }, russian);
    QVERIFY(!setup.done);
    QVERIFY(!setup.outcome.outputs.mass);
    QVERIFY(!setup.outcome.outputs.bloodVolume);
    QCOMPARE(setup.outcome.message, floatingPointMessage(FloatingPointFault::Overflow));
    QCOMPARE(setup.outcome.message->text, QStringLiteral("Floating point overflow"));
    QCOMPARE(setup.outcome.message->title, QStringLiteral("fluids"));
}

// "Да" with a mass or height that reads as 0, or no sex: the input-error box, the focus on
// the input, nothing written, and the previous patient stays in the model.
void TestPatientModel::patientSetupWithMissingInput_data()
{
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QString>("height");
    QTest::addColumn<bool>("maleDown");
    QTest::addColumn<bool>("femaleDown");
    QTest::addColumn<PatientInput>("focus");

    // Each text reads as 0. The mass rows set a sex, and the height rows give a mass of 70 and a
    // sex, so each row has exactly one field at fault.
    for (const char *text : { "", "  ", "x", "-", ".", "0" }) {
        QTest::addRow("mass \"%s\"", text) << text << "180" << true << false << PatientInput::Mass;
        QTest::addRow("height \"%s\"", text) << "70" << text << false << true << PatientInput::Height;
    }
    QTest::newRow("no sex") << "70"
                            << "180" << false << false << PatientInput::Sex;
    // With both the mass and the sex missing, the focus lands on the mass, which shows the mass is
    // checked before the sex.
    QTest::newRow("mass asked before the sex") << ""
                                               << "180" << false << false << PatientInput::Mass;
}

void TestPatientModel::patientSetupWithMissingInput()
{
    QFETCH(QString, mass);
    QFETCH(QString, height);
    QFETCH(bool, maleDown);
    QFETCH(bool, femaleDown);
    QFETCH(PatientInput, focus);

    CWaterElectrolits model;
    // A valid woman of 60 kg at 170 cm is set up first. That lets the checks below prove the
    // refused entry changed nothing, down to the sex staying female.
    QVERIFY(setUpPatient(model, { QStringLiteral("60"), QStringLiteral("170"), false, true }, russian).done);
    const double previousMass = model.mass;
    const double previousBloodVolume = model.bloodVolume;

    const PatientSetup setup = setUpPatient(model, { mass, height, maleDown, femaleDown }, russian);
    QVERIFY(!setup.done);
    QCOMPARE(setup.outcome.message, inputErrorMessage());
    QVERIFY(setup.outcome.focus == focus);
    const PatientBand &band = setup.outcome.outputs;
    for (const auto *output : { &band.mass, &band.totalWater, &band.intracellular, &band.extracellular,
             &band.interstitial, &band.plasma, &band.bloodVolume })
        QVERIFY(!output->has_value());
    QCOMPARE(model.mass, previousMass);
    QCOMPARE(model.bloodVolume, previousBloodVolume);
    QVERIFY(!model.male);
}

void TestPatientModel::impossibleBodyIsRefused_data()
{
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QString>("height");
    QTest::addColumn<bool>("male");
    QTest::addColumn<bool>("refused");

    // Rows sit on either side of each bound: mass 0.49/0.5 and 1000/1000.01, height 300/300.5, and
    // the zero of each sex's ideal mass. The same 65.4 cm is accepted for a woman (0.6 × 65.4 −
    // 39.2 = 0.04) and refused for a man (0.8 × (65.4 − 87) < 0).
    const struct {
        const char *name, *mass, *height;
        bool male, refused;
    } rows[] = {
        { "a ten-millionth of a kilogram", "0.0000001", "180", false, true },
        { "mass 0", "0", "180", false, true },
        { "unreadable mass reads as 0", "x", "180", false, true },
        { "negative mass", "-70", "180", false, true },
        { "mass just under half a kilogram", "0.49", "180", false, true },
        { "half a kilogram", "0.5", "180", false, false },
        { "a tonne", "1000", "180", false, false },
        { "over a tonne", "1000.01", "180", false, true },
        { "height 0", "70", "0", false, true },
        { "height just under 20 cm", "70", "19.9", false, true },
        { "height 20 cm: ideal mass below zero", "3", "20", false, true },
        { "height 3 m", "70", "300", false, false },
        { "height over 3 m", "70", "300.5", false, true },
        { "height of 18 m", "70", "1800", false, true },
        // The ideal mass reaches zero at 87 cm for a man and at 65,33 cm for a woman; the
        // height is refused there whatever the mass, as the mass may be changed alone.
        { "man 87 cm: ideal mass 0", "10", "87", true, true },
        { "man 86.9 cm", "10", "86.9", true, true },
        { "man 87.1 cm", "10", "87.1", true, false },
        { "man 87.1 cm, BMI over 40: ideal mass just above 0", "40", "87.1", true, false },
        { "woman 87 cm", "10", "87", false, false },
        { "woman 65.3 cm: ideal mass just below 0", "10", "65.3", false, true },
        { "woman 65.4 cm", "10", "65.4", false, false },
        { "man 65.4 cm", "10", "65.4", true, true },
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.mass) << QString::fromLatin1(row.height) << row.male
                                << row.refused;
}

// The input-error box, and the patient set up before stays as it was.
void TestPatientModel::impossibleBodyIsRefused()
{
    QFETCH(QString, mass);
    QFETCH(QString, height);
    QFETCH(bool, male);
    QFETCH(bool, refused);

    CWaterElectrolits model = patient(180, true, 70);
    // Passing male and !male presses exactly one sex button, so no row fails for a missing sex.
    const PatientSetup setup = setUpPatient(model, { mass, height, male, !male }, russian);
    QCOMPARE(setup.done, !refused);
    // A message appears exactly when the entry is refused, so no accepted row trips a
    // floating-point fault.
    QCOMPARE(setup.outcome.message.has_value(), refused);
    if (!refused) {
        // What is taken gives volumes above zero.
        QVERIFY(model.mass > 0);
        QVERIFY(model.bloodVolume > 0);
        return;
    }
    QCOMPARE(*setup.outcome.message, inputErrorMessage());
    // The mass rows keep a height of 180 cm; the cursor goes to the field at fault.
    QVERIFY(setup.outcome.focus == (height == QLatin1String("180") ? PatientInput::Mass : PatientInput::Height));
    QVERIFY(!setup.outcome.outputs.mass);
    QVERIFY(!setup.outcome.outputs.totalWater);
    QVERIFY(!setup.outcome.outputs.bloodVolume);
    // The earlier man of 70 kg with 4900 ml stays as he was.
    QCOMPARE(model.male, true);
    QCOMPARE(model.mass, 70.0);
    QCOMPARE(model.bloodVolume, 4900.0);
}

// Runs the slots with a QCoreApplication, since no widgets are created.
QTEST_GUILESS_MAIN(TestPatientModel)
#include "test_patient_model.moc"
