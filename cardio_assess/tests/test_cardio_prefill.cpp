// The assessment's name, pressures, pulse, sex, height, mass and age take the current
// patient's values; the fields read as whole numbers take no value with a fraction (never
// rounded); what the user changed is kept, and without a current patient the window is as it
// was.

#include "mainunit.h"
#include "testing/prefill_checks.h"

#include <QTest>

using testing::PrefilledWindow;

class TestCardioPrefill : public testing::PrefillTest
{
    Q_OBJECT

    // ИБ-1: a man of 70 years, 176 cm, 70,5 kg (no whole number: left empty), pulse 96, 135/85;
    // ИБ-2: a woman of 45 years, 164,5 cm (left empty), 62 kg, pulse 88, 120/80.
    const std::vector<PrefilledWindow> &windows() const override
    {
        static const std::vector<PrefilledWindow> table {
            { "MainForm", [] { return new TMainForm; },
                { { "Edit1", "Иванов Иван", "Петрова Анна" }, { "Edit3", "135", "120" }, { "Edit4", "85", "80" },
                    { "RadioButton1", "вкл", "выкл" }, { "RadioButton2", "выкл", "вкл" }, { "Edit2", "96", "88" },
                    { "Edit6", "176", "" }, { "Edit5", "", "62" }, { "Edit10", "70", "45" } } },
        };
        return table;
    }
};

QTEST_MAIN(TestCardioPrefill)
#include "test_cardio_prefill.moc"
