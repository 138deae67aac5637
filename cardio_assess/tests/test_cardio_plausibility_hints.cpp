/*
 * Data-driven test of the hint shown beside six fields of the main form. For each field,
 * testing::addPlausibilityRows builds rows from the range's two ends, a middle value, the two
 * values just outside and the malformed text "7o", each with an expected hint. The test types each
 * row's text through MainFormDriver, then compares the hint shown and the field's text.
 */
#include "desktop/plausibility_hint.h"
#include "main_form_driver.h"
#include "testing/plausibility_rows.h"

#include <QTest>

// Each input of a patient quantity marks a value outside its plausible range, as the
// assessment reads it (whole numbers; the age with the regional decimal separator), and
// nothing else.
class TestPlausibilityHints : public QObject
{
    Q_OBJECT

private slots:
    void marksImprobableValues_data();
    void marksImprobableValues();
};

void TestPlausibilityHints::marksImprobableValues_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint"); // "" for none

    const struct {
        const char *field;
        // For Edit10 the values just outside differ by a tenth, written with a comma, because the
        // age is read with decimals.
        const char *lowest, *belowLowest, *highest, *aboveHighest, *inside;
        const char *hint;
    } fields[] = {
        { "Edit3", "50", "49", "260", "261", "120", "от 50 до 260 мм рт. ст." },
        { "Edit4", "20", "19", "150", "151", "80", "от 20 до 150 мм рт. ст." },
        { "Edit2", "30", "29", "220", "221", "70", "от 30 до 220 в минуту" },
        { "Edit5", "30", "29", "250", "251", "70", "от 30 до 250 кг" },
        { "Edit6", "130", "129", "230", "231", "170", "от 130 до 230 см" },
        { "Edit10", "14", "13,9", "110", "110,1", "45", "от 14 до 110 лет" },
    };
    for (const auto &f : fields) {
        // There is one hint text per field: that field's range text put into the fixed sentence at
        // %1.
        const QString hint
            = QStringLiteral("Необычное значение: ожидается %1. Проверьте ввод.").arg(QString::fromUtf8(f.hint));
        testing::addPlausibilityRows({ f.lowest, f.highest, f.inside, f.belowLowest, f.aboveHighest, "7o" }, hint,
            [&](const char *label, const QString &text, const QString &expected) {
                QTest::addRow("%s %s", f.field, label) << f.field << text << expected;
            });
    }
    // A whole-number field reads "70,5" as no number: its own message, no mark.
    QTest::newRow("decimal in a whole-number field") << "Edit5"
                                                     << "700,5"
                                                     << "";
}

void TestPlausibilityHints::marksImprobableValues()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    MainFormDriver driver;
    auto *box = driver.form().findChild<QLineEdit *>(field);
    QVERIFY(box);
    // No hint is shown before typing, so the hint compared afterwards comes from the typed text
    // alone.
    QCOMPARE(desktop::shownHint(box), QString());
    driver.setText(qPrintable(field), text);
    QTEST(desktop::shownHint(box), "hint");
    // Showing a hint must leave the typed text exactly as it was.
    QCOMPARE(box->text(), text);
}

QTEST_MAIN(TestPlausibilityHints)
#include "test_cardio_plausibility_hints.moc"
