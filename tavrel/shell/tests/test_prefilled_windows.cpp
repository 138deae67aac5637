// The windows of tavrel that ask for a patient's values take the current patient's: every
// patient field of every window, the typed field left alone, the age group and the
// temperature lists, and the windows without a current patient as they are without patients.

#include "dosing/form2.h"
#include "fluid_therapy/hbalans.h"
#include "fluid_therapy/hemorrfrm.h"
#include "fluid_therapy/infus0frm.h"
#include "fluid_therapy/infus1frm.h"
#include "fluid_therapy/infusfrm.h"
#include "nutrition/trof1.h"
#include "patients/patient_session.h"
#include "test_support.h"
#include "testing/prefill_checks.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <memory>

using testing::PrefilledWindow;

namespace
{

// ИБ-1 is 70 years old, 176 cm, 70,5 kg, 38 °C, Na 141,5, Ht 33,5; ИБ-2 45 years old, 164,5 cm,
// 62 kg, 37,4 °C (no item of a temperature list: typed into it as text), Na 138, Ht 30.
const std::vector<PrefilledWindow> &tavrelWindows()
{
    static const std::vector<PrefilledWindow> table {
        { "infus0frm", [] { return new Infus0Frm; },
            { { "Text1", "70", "45" }, { "Text2", "70,5", "62" }, { "Text3", "141,5", "138" },
                { "Text5", "33,5", "30" }, { "Combo1", "38", "37,4" } } },
        { "infusFrm", [] { return new InfusFrm; },
            { { "Text1", "70", "45" }, { "Text2", "70,5", "62" }, { "Text8", "38", "37,4" },
                { "Combo1", "38", "37,4" } } },
        { "infus1frm", [] { return new Infus1Frm; }, { { "Text1", "70", "45" }, { "Text2", "70,5", "62" } } },
        { "hbalans", [] { return new Hbalans; },
            { { "Text1", "70,5", "62" }, { "Combo1", "65-75", "<65" }, { "Text8", "38", "37,4" } } },
        { "hemorrfrm", [] { return new HemorrFrm; },
            { { "Text1", "70,5", "62" }, { "Combo1", "мужской", "женский" } } },
        { "trof1", [] { return new Trof1; },
            { { "Text1", "70", "45" }, { "Text2", "176", "164,5" }, { "Text3", "70,5", "62" },
                { "Combo4", "мужской", "женский" }, { "Combo3", "до 38*С", "до 38*С" } } },
        { "Form2", [] { return new Form2; }, { { "Text4", "70,5", "62" }, { "Text8", "70,5", "62" } } },
    };
    return table;
}

} // namespace

class TestPrefilledWindows : public testing::PrefillTest
{
    Q_OBJECT

    const std::vector<PrefilledWindow> &windows() const override { return tavrelWindows(); }

private slots:
    void ageGroup_data();
    void ageGroup();
    void prefilledIsNothingTyped();
};

void TestPrefilledWindows::ageGroup_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<QString>("group");
    QTest::newRow("young") << 18 << "<65";
    QTest::newRow("just under 65") << 64 << "<65";
    QTest::newRow("65") << 65 << "65-75";
    QTest::newRow("75") << 75 << "65-75";
    QTest::newRow("just over 75") << 76 << ">75";
    QTest::newRow("very old") << 101 << ">75";
}

// The water balance's age list takes the group that holds the age.
void TestPrefilledWindows::ageGroup()
{
    QFETCH(int, age);
    QFETCH(QString, group);

    testing::PrefillPatients patients;
    patients::PatientData data;
    data.caseNumber = QStringLiteral("ИБ-возраст");
    data.age = age;
    QVERIFY(patients.add(data));
    QVERIFY(patients.choose(data.caseNumber));
    Hbalans window;
    window.show();
    QCOMPARE(test_support::control<QComboBox>(&window, "Combo1")->currentText(), group);
}

// A value the prefill writes, also while the window is open, is nothing the doctor would lose
// by ending the program; a value typed over it is.
void TestPrefilledWindows::prefilledIsNothingTyped()
{
    testing::PrefillPatients patients;
    Infus0Frm window;
    window.show();
    QVERIFY(patients.choose(QStringLiteral("ИБ-1")));
    QCOMPARE(test_support::control<QLineEdit>(&window, "Text2")->text(), QStringLiteral("70,5"));
    QVERIFY(!window.holdsTypedInputs());
    QTest::keyClicks(test_support::control<QLineEdit>(&window, "Text2"), QStringLiteral("1"));
    QVERIFY(window.holdsTypedInputs());
}

QTEST_MAIN(TestPrefilledWindows)
#include "test_prefilled_windows.moc"
