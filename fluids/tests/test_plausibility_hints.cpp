/*
 * Opens the hypovolemia window and, by object name, types texts into its line edits, then reads
 * the plausibility hint each edit shows. For every field, rows are generated at each range bound,
 * just outside it, inside it and for a non-number, with the field's range inserted into one shared
 * hint sentence. Two extra rows pin the mass field's hint for 700 and for 0.
 */
#include "desktop/plausibility_hint.h"
#include "fluids/hypovolemia.h"
#include "testing/plausibility_rows.h"

#include <QLineEdit>
#include <QTest>

// Each field of a patient quantity marks a value outside its plausible range, as the
// workbench reads it, and nothing else.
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
        const char *lowest, *belowLowest, *highest, *aboveHighest, *inside;
        const char *hint;
    } fields[] = {
        { "txtkg", "30", "29.9", "250", "250.1", "70", "от 30 до 250 кг" },
        { "txtcm", "130", "129.9", "230", "230.1", "180", "от 130 до 230 см" },
        { "txtHbstart", "40", "39.9", "200", "200.1", "120", "от 40 до 200 г/л" },
        { "txtHtstart", "15", "14.9", "60", "60.1", "40", "от 15 до 60 %" },
        { "txtGG1", "40", "39.9", "200", "200.1", "120", "от 40 до 200 г/л" },
        { "txtGG5", "40", "39.9", "200", "200.1", "96", "от 40 до 200 г/л" },
    };
    for (const auto &f : fields) {
        // The expected hint is the common sentence with %1 replaced by the field's range, so a
        // change to either the sentence or a range shows up in every row of that field.
        const QString hint
            = QStringLiteral("Необычное значение: ожидается %1. Проверьте ввод.").arg(QString::fromUtf8(f.hint));
        // The workbench reads a text that is no number as 0; it is no number to judge.
        testing::addPlausibilityRows({ f.lowest, f.highest, f.inside, f.belowLowest, f.aboveHighest, "abc" }, hint,
            [&](const char *label, const QString &text, const QString &expected) {
                QTest::addRow("%s %s", f.field, label) << f.field << text << expected;
            });
    }
    QTest::newRow("a mass of 700 for 70,0") << "txtkg"
                                            << "700"
                                            << "Необычное значение: ожидается от 30 до 250 кг. Проверьте ввод.";
    // 0 is still hinted because it parses as a number, unlike abc.
    QTest::newRow("zero is a number") << "txtkg"
                                      << "0"
                                      << "Необычное значение: ожидается от 30 до 250 кг. Проверьте ввод.";
}

void TestPlausibilityHints::marksImprobableValues()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    TfrmHypovolemia window;
    window.show();
    // The lookup is by object name, so a renamed widget fails the QVERIFY instead of crashing on a
    // null box.
    auto *box = window.findChild<QLineEdit *>(field);
    QVERIFY(box);
    QCOMPARE(desktop::shownHint(box), QString()); // the starting values are plausible
    box->setText(text);
    // QTEST compares against the row's hint column. The text is then checked to be unchanged, so
    // the hint only marks a value and never corrects it.
    QTEST(desktop::shownHint(box), "hint");
    QCOMPARE(box->text(), text);
}

QTEST_MAIN(TestPlausibilityHints)
#include "test_plausibility_hints.moc"
