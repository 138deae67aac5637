// The workbench's patient panel and the haemoglobin of its calculators take the current
// patient's values, written with the full stop the workbench reads; what the user changed is
// kept, and without a current patient the window is as it was.

#include "fluids/hypovolemia.h"
#include "testing/prefill_checks.h"

#include <QTest>

using testing::PrefilledWindow;

class TestFluidsPrefill : public testing::PrefillTest
{
    Q_OBJECT

    // ИБ-1: a man, 176 cm, 70,5 kg, Hb 112, Ht 33,5; ИБ-2: a woman, 164,5 cm, 62 kg, Hb 98, Ht 30.
    const std::vector<PrefilledWindow> &windows() const override
    {
        static const std::vector<PrefilledWindow> table {
            { "frmHypovolemia", [] { return new TfrmHypovolemia; },
                { { "txtkg", "70.5", "62" }, { "txtcm", "176", "164.5" }, { "sbSex1", "вкл", "выкл" },
                    { "sbSex2", "выкл", "вкл" }, { "txtHbstart", "112", "98" }, { "txtHtstart", "33.5", "30" },
                    { "txtGG1", "112", "98" }, { "txtGG5", "112", "98" } } },
        };
        return table;
    }
};

QTEST_MAIN(TestFluidsPrefill)
#include "test_prefill.moc"
