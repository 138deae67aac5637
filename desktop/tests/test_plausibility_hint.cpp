/*
 * Tests the hint that desktop::markImplausibleValues attaches to a text box or editable list for a
 * value outside a PlausibleRange. Once a field is wired, each change of its text shows or clears
 * the hint, which shownHint reads back. resultsText marks the hinted value in the copied results.
 * Values are read through a reader the caller passes, here the current locale, so text that does
 * not parse as a number gets no hint. hintText checks the message alone, including the locale's
 * grouping of thousands.
 */
#include "desktop/plausibility_hint.h"
#include "desktop/results_copy.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QVBoxLayout>

// The sign beside an improbable value: when it shows, what it says, and that it reaches the copy.
class TestPlausibilityHint : public QObject
{
    Q_OBJECT

private slots:
    void followsTheText_data();
    void followsTheText();
    void hintText_data();
    void hintText();
    void copyMarksTheValue();
};

namespace
{

// Both bounds count as plausible: the rows for 30 and 250 expect no hint, while 29,9 and 250,1 do.
constexpr desktop::PlausibleRange mass { "масса тела", "кг", 30, 250 };

// The reader gives nullopt when the locale cannot parse the text. The empty, blank and "abc" rows
// rely on this to show no hint.
std::optional<double> readLocally(const QString &text)
{
    bool ok = false;
    const double value = QLocale().toDouble(text, &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace

void TestPlausibilityHint::followsTheText_data()
{
    QTest::addColumn<bool>("editableList");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hinted");

    // Every row runs twice: once with a plain QLineEdit and once with an editable QComboBox.
    for (const bool list : { false, true }) {
        const char *field = list ? "list" : "box";
        QTest::addRow("%s: inside", field) << list << "70" << false;
        QTest::addRow("%s: lowest bound", field) << list << "30" << false;
        QTest::addRow("%s: highest bound", field) << list << "250" << false;
        // These rows expect a hint only if the decimal comma parses, so they assume a locale whose
        // decimal separator is a comma.
        QTest::addRow("%s: just below", field) << list << "29,9" << true;
        QTest::addRow("%s: just above", field) << list << "250,1" << true;
        QTest::addRow("%s: a slip of the comma", field) << list << "700" << true;
        QTest::addRow("%s: empty", field) << list << "" << false;
        QTest::addRow("%s: blanks", field) << list << "  " << false;
        QTest::addRow("%s: no number", field) << list << "abc" << false;
    }
}

void TestPlausibilityHint::followsTheText()
{
    QFETCH(bool, editableList);
    QFETCH(QString, text);
    QFETCH(bool, hinted);

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    QComboBox *list = nullptr;
    QLineEdit *edit = nullptr;
    if (editableList) {
        list = new QComboBox;
        list->setEditable(true);
        layout->addWidget(list);
        edit = list->lineEdit();
    } else {
        edit = new QLineEdit;
        layout->addWidget(edit);
    }
    // For a list the combo box itself is passed, while the hint is read from its line edit, so the
    // marking has to reach the inner edit.
    desktop::markImplausibleValues(list ? static_cast<QWidget *>(list) : edit, mass, readLocally);
    window.show();
    const QSize sizeBefore = edit->size();

    // Through an improbable value and back: the sign follows each change of the text.
    edit->setText(QStringLiteral("1000"));
    // The hint is shown first, so that a row expecting none proves the hint is cleared, not merely
    // never set.
    QCOMPARE(
        desktop::shownHint(edit), QStringLiteral("Необычное значение: ожидается от 30 до 250 кг. Проверьте ввод."));
    edit->setText(text);
    QCOMPARE(desktop::shownHint(edit).isEmpty(), !hinted);
    QCOMPARE(edit->text(), text);
    // Showing or clearing the hint changes neither the text nor the field's size.
    QCOMPARE(edit->size(), sizeBefore);
}

void TestPlausibilityHint::hintText_data()
{
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("expected");

    QTest::newRow("temperature") << 32.0 << 42.0 << "°C"
                                 << "Необычное значение: ожидается от 32 до 42 °C. Проверьте ввод.";
    QTest::newRow("daily volume, regional thousands")
        << 0.0 << 10000.0 << "мл"
        << QStringLiteral("Необычное значение: ожидается от 0 до 10\u00a0000 мл. Проверьте ввод.");
}

void TestPlausibilityHint::hintText()
{
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(QString, unit);
    // The range holds a const char pointer, so the UTF-8 bytes live in a local that outlasts the
    // call.
    const QByteArray unitText = unit.toUtf8();
    QTEST(desktop::plausibilityHintText({ "", unitText.constData(), lowest, highest }), "expected");
}

void TestPlausibilityHint::copyMarksTheValue()
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Окно"));
    auto *layout = new QHBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Масса тела, кг")));
    auto *edit = new QLineEdit(QStringLiteral("700"));
    layout->addWidget(edit);
    desktop::markImplausibleValues(edit, mass, readLocally);
    window.show();

    const QDateTime moment(QDate(2026, 12, 13), QTime(10, 5));
    // The hinted value is copied with "(!)" after it; at 70 the same line has no mark.
    QCOMPARE(desktop::resultsText(&window, {}, moment),
        QStringLiteral("Окно — 13.12.2026 10:05\nМасса тела, кг: 700 (!)\n"));
    edit->setText(QStringLiteral("70"));
    QCOMPARE(
        desktop::resultsText(&window, {}, moment), QStringLiteral("Окно — 13.12.2026 10:05\nМасса тела, кг: 70\n"));
}

QTEST_MAIN(TestPlausibilityHint)
#include "test_plausibility_hint.moc"
