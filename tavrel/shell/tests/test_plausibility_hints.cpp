/*
 * Checks the warning sign that calculator windows show beside a value outside its expected range,
 * and the tooltip it carries. A single table lists, for each window, a factory and its signed
 * fields, each with a Range. Two data functions are built from that table. One turns each field
 * into rows of typed texts: the bounds, the midpoint, a tenth past each bound and a word. The
 * other gives each window's signed field names, so that every other editable field can be shown to
 * stay without a sign. A third test pins how one mass field reads unusual spellings of a number.
 */
#include "desktop/plausibility_hint.h"
#include "dosing/form2.h"
#include "fluid_therapy/hbalans.h"
#include "fluid_therapy/hemorrfrm.h"
#include "fluid_therapy/infus0frm.h"
#include "fluid_therapy/infus1frm.h"
#include "fluid_therapy/infusfrm.h"
#include "nutrition/spit.h"
#include "nutrition/trof1.h"
#include "test_support.h"
#include "testing/plausibility_rows.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

using WindowMaker = std::function<CalculatorWindow *()>;
// The metatype lets a std::function factory travel in a QTest data column, so each row carries a
// maker and the test function, not the data function, builds the window.
Q_DECLARE_METATYPE(WindowMaker)

// The warning sign beside an improbable value in the fluid-therapy, nutrition and dopamine
// windows: which fields carry it, for which range, and what it says.
class TestPlausibilityHints : public QObject
{
    Q_OBJECT

private slots:
    void signFollowsTheValue_data();
    void signFollowsTheValue();
    void readsAsTheComputationReads_data();
    void readsAsTheComputationReads();
    void otherFieldsCarryNoSign_data();
    void otherFieldsCarryNoSign();
};

namespace
{

// One expected range: the two bounds that the typed test values are derived from, and the exact
// tooltip text expected once the value falls outside.
struct Range {
    double lowest;
    double highest;
    // Compared verbatim with the shown tooltip after fromUtf8, so any change to the window's
    // wording must be made here too.
    const char *hint;
};

const Range age { 14, 110, "Необычное значение: ожидается от 14 до 110 лет. Проверьте ввод." };
const Range mass { 30, 250, "Необычное значение: ожидается от 30 до 250 кг. Проверьте ввод." };
const Range height { 130, 230, "Необычное значение: ожидается от 130 до 230 см. Проверьте ввод." };
const Range temperature { 32, 42, "Необычное значение: ожидается от 32 до 42 °C. Проверьте ввод." };
const Range sodium { 110, 170, "Необычное значение: ожидается от 110 до 170 ммоль/л. Проверьте ввод." };
const Range haematocrit { 15, 60, "Необычное значение: ожидается от 15 до 60 %. Проверьте ввод." };
const Range breathing { 6, 50, "Необычное значение: ожидается от 6 до 50 в минуту. Проверьте ввод." };
const Range volume { 0, 10000, "Необычное значение: ожидается от 0 до 10\u00a0000 мл. Проверьте ввод." };

// control is the objectName looked up by test_support::control; a combo box name such as Combo1
// works because editOf reaches its line edit.
struct Field {
    const char *control;
    Range range;
};

// name prefixes the row tags; make returns a new window that the test function takes ownership of.
struct Window {
    const char *name;
    WindowMaker make;
    std::vector<Field> fields;
};

// Every field whose caption names a quantity of the table, window by window.
const std::vector<Window> &hintedWindows()
{
    // Function-local static, built on first call and shared by both data functions, so the fields
    // whose signs are checked are exactly the fields the second test skips. One Range may serve
    // several fields, as volume does in infusFrm.
    static const std::vector<Window> windows {
        { "infus0frm", [] { return new Infus0Frm; },
            { { "Text1", age }, { "Text2", mass }, { "Text3", sodium }, { "Text5", haematocrit }, { "Text6", volume },
                { "Text7", volume }, { "Combo1", temperature }, { "Text9", breathing } } },
        { "infusFrm", [] { return new InfusFrm; },
            { { "Text1", age }, { "Text2", mass }, { "Text3", volume }, { "Text4", volume }, { "Text5", volume },
                { "Text6", volume }, { "Text7", volume }, { "Text8", temperature }, { "Text10", breathing },
                { "Text17", volume }, { "Text18", volume }, { "Combo1", temperature }, { "Text12", breathing } } },
        { "infus1frm", [] { return new Infus1Frm; }, { { "Text1", age }, { "Text2", mass }, { "Text7", volume } } },
        { "hbalans", [] { return new Hbalans; },
            { { "Text1", mass }, { "Text2", volume }, { "Text3", volume }, { "Text4", volume }, { "Text5", volume },
                { "Text6", volume }, { "Text7", breathing }, { "Text8", temperature } } },
        { "hemorrfrm", [] { return new HemorrFrm; }, { { "Text1", mass }, { "Text2", volume } } },
        { "trof1", [] { return new Trof1; }, { { "Text1", age }, { "Text2", height }, { "Text3", mass } } },
        { "spit", [] { return new Spit; }, { { "Text1", volume } } },
        { "Form2", [] { return new Form2; }, { { "Text4", mass }, { "Text8", mass } } },
    };
    return windows;
}

// For a combo box this yields its line edit, which Qt gives only when the combo is editable;
// otherwise it yields the widget if it is a QLineEdit, else null.
QLineEdit *editOf(QWidget *field)
{
    if (auto *list = qobject_cast<QComboBox *>(field))
        return list->lineEdit();
    return qobject_cast<QLineEdit *>(field);
}

// The tooltip of the sign the field shows, or an empty text when it shows none.
QString shownHint(QWidget *field)
{
    return desktop::shownHint(editOf(field));
}

// A number as it may be typed into a tavrel field, with a full stop.
QString typed(double value)
{
    // QString::number ignores the locale and writes a full stop with up to six significant digits:
    // 42 + 0.1 gives "42.1", and the age midpoint (14 + 110) / 2 gives "62".
    return QString::number(value);
}

} // namespace

void TestPlausibilityHints::signFollowsTheValue_data()
{
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");

    for (const Window &window : hintedWindows()) {
        for (const Field &field : window.fields) {
            const Range &r = field.range;
            // Six texts per field; for temperature these are "32", "42", "37", "31.9", "42.1" and
            // a word that is no number.
            const testing::TypedRange typedRange { typed(r.lowest), typed(r.highest), typed((r.lowest + r.highest) / 2),
                typed(r.lowest - 0.1), typed(r.highest + 0.1), QStringLiteral("нет") };
            // The helper receives the texts and the expected tooltip, and reports each case
            // through the callback with the text to type and the hint expected for it.
            testing::addPlausibilityRows(typedRange, QString::fromUtf8(r.hint),
                [&](const char *label, const QString &text, const QString &expected) {
                    // Tags read like "infus0frm.Text1: <label>", so a failure names the window and
                    // field; the control name is ASCII, hence fromLatin1.
                    QTest::addRow("%s.%s: %s", window.name, field.control, label)
                        << window.make << QString::fromLatin1(field.control) << text << expected;
                });
        }
    }
}

void TestPlausibilityHints::signFollowsTheValue()
{
    QFETCH(WindowMaker, make);
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(QString, hint);

    // A fresh window per row, destroyed by unique_ptr even when a QCOMPARE returns early.
    const std::unique_ptr<CalculatorWindow> window(make());
    QWidget *field = test_support::control(window.get(), qPrintable(control));
    test_support::setTextOf(field, text);
    QCOMPARE(shownHint(field), hint);
    // The sign must leave the typed text unchanged.
    QCOMPARE(test_support::textOf(field), text);
}

void TestPlausibilityHints::readsAsTheComputationReads_data()
{
    // All rows type into Text2 of Infus0Frm, the mass field whose range is 30 to 250.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hinted");

    // The body mass of the infusion plan, 30 to 250 kg.
    QTest::newRow("a decimal comma inside the range") << "249,9" << false;
    // 250,1 lies a tenth above the upper bound, so the comma must be read as the decimal
    // separator.
    QTest::newRow("a decimal comma beyond the range") << "250,1" << true;
    QTest::newRow("a slip of the comma") << "700,5" << true;
    QTest::newRow("a unit after the number") << "70кг" << false;
    // Expected to be signed; the blanks do not leave a small in-range number such as 2.
    QTest::newRow("blanks inside the number") << "2 50 0" << true;
    // An exponent is expected to be signed, as 700 would be.
    QTest::newRow("an exponent") << "7e2" << true;
    // Zero lies below 30.
    QTest::newRow("a zero typed") << "0" << true;
    // A lone sign and letters ahead of the digits are expected to give no sign at all.
    QTest::newRow("a sign alone") << "-" << false;
    QTest::newRow("letters before the digits") << "кг700" << false;
}

void TestPlausibilityHints::readsAsTheComputationReads()
{
    QFETCH(QString, text);
    QFETCH(bool, hinted);

    Infus0Frm window;
    QWidget *field = test_support::control(&window, "Text2");
    test_support::setTextOf(field, text);
    // Only whether a sign shows is checked, not its text, which signFollowsTheValue covers.
    QCOMPARE(shownHint(field).isEmpty(), !hinted);
}

void TestPlausibilityHints::otherFieldsCarryNoSign_data()
{
    QTest::addColumn<WindowMaker>("make");
    // Names of the fields that do carry a sign, which the second loop of the test skips.
    QTest::addColumn<QStringList>("hinted");

    for (const Window &window : hintedWindows()) {
        QStringList hinted;
        for (const Field &field : window.fields)
            hinted << QString::fromLatin1(field.control);
        QTest::newRow(window.name) << window.make << hinted;
    }
}

// Hours, rates per hour, doses, lists of groups and factors take no sign, however far off
// their value, and no window opens with a sign showing.
void TestPlausibilityHints::otherFieldsCarryNoSign()
{
    QFETCH(WindowMaker, make);
    QFETCH(QStringList, hinted);

    const std::unique_ptr<CalculatorWindow> window(make());
    QList<QWidget *> fields;
    // A line edit inside a combo box is left out, because the combo itself is added below and
    // editOf reaches the same edit through it, so each field is checked once.
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        if (!qobject_cast<QComboBox *>(box->parentWidget()))
            fields << box;
    }
    for (QComboBox *list : window->findChildren<QComboBox *>()) {
        // Only an editable combo has a line edit that could carry a sign.
        if (list->isEditable())
            fields << list;
    }
    // First pass, before anything is typed: no field may show a sign when the window opens.
    for (QWidget *field : std::as_const(fields))
        QVERIFY2(shownHint(field).isEmpty(), qPrintable(field->objectName() + QStringLiteral(" at the start")));
    for (QWidget *field : std::as_const(fields)) {
        if (hinted.contains(field->objectName()))
            continue;
        // -99999 lies below every range in the table, so any sign here would come from a range
        // checked on this unlisted field.
        test_support::setTextOf(field, QStringLiteral("-99999"));
        QVERIFY2(shownHint(field).isEmpty(), qPrintable(field->objectName()));
    }
}

// QTEST_MAIN creates the application object that the widgets need and runs each private slot; the
// moc include supplies the meta-object code for a Q_OBJECT class declared in this .cpp.
QTEST_MAIN(TestPlausibilityHints)
#include "test_plausibility_hints.moc"
