/*
 * Checks the stale-figures marking in the calculator windows. After a computation writes its
 * outputs, changing any input it reads marks exactly those outputs stale. Putting the input back
 * or computing again clears the mark; a failed computation that shows a message keeps it, and a
 * copy of stale figures ends with a warning. The helpers work in order: inputsOf gathers user
 * inputs, fill gives them values, and change alters one and returns its undo. staleOnes and
 * writtenOnes then read each output's state. Rows name the compute button and the inputs that
 * belong to other computations.
 */
#include "desktop/clock.h"
#include "desktop/results_copy.h"
#include "desktop/stale_figures.h"
#include "dosing/doza.h"
#include "dosing/form2.h"
#include "fluid_therapy/hbalans.h"
#include "fluid_therapy/hemorrfrm.h"
#include "fluid_therapy/infus0frm.h"
#include "fluid_therapy/infus1frm.h"
#include "fluid_therapy/infusfrm.h"
#include "nutrition/trof1.h"
#include "scores/apach.h"
#include "scores/gsc.h"
#include "scores/sofa.h"
#include "test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>

using WindowMaker = std::function<CalculatorWindow *()>;
using Texts = QHash<QString, QString>;
Q_DECLARE_METATYPE(WindowMaker)

// In every calculator window, the figures of a computation go stale when one of its inputs
// changes, and only those; they are current again when the input is put back or the window
// computes again, and a stop with a message leaves them stale.
class TestStaleOutputs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void followEachInput_data();
    void followEachInput();
    void putBackByAPick_data();
    void putBackByAPick();
    void stopWithAMessage();
    void copyOfStaleFigures();
};

namespace
{

using test_support::control;

// The inputs a user fills in: visible, enabled text boxes and lists, option buttons and check
// boxes.
QList<QWidget *> inputsOf(const CalculatorWindow *window)
{
    // Outputs are excluded even when they are editable text boxes.
    const QList<QWidget *> outputs = window->outputFields();
    QList<QWidget *> inputs;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window) || !widget->isEnabled() || outputs.contains(widget))
            continue;
        auto *edit = qobject_cast<QLineEdit *>(widget);
        auto *button = qobject_cast<QAbstractButton *>(widget);
        // A line edit inside a combo box is skipped because the combo counts on its own; only
        // checkable buttons count, so push buttons such as the compute buttons are never inputs.
        if ((edit && !edit->isReadOnly() && !qobject_cast<QComboBox *>(edit->parentWidget()))
            || qobject_cast<QComboBox *>(widget) || (button && button->isCheckable()))
            inputs << widget;
    }
    return inputs;
}

// Every list that shows no item of its own picks its first (or the row's item), then every text
// box holds "10" (or the row's text).
void fill(CalculatorWindow *window, const Texts &texts)
{
    for (QComboBox *list : window->findChildren<QComboBox *>()) {
        // inputsOf is queried afresh for each list, so a list hidden or disabled by an earlier
        // pick is left alone; an empty list has nothing to pick.
        if (!inputsOf(window).contains(list) || list->count() == 0)
            continue;
        // An unmatched text gives -1, which qMax turns into the first item.
        const int index = qMax(0, list->findText(texts.value(list->objectName())));
        // A list already showing one of its items keeps it unless the row names that list.
        if (list->findText(test_support::textOf(list)) < 0 || texts.contains(list->objectName())) {
            list->setCurrentIndex(index);
            // An editable list also gets the item as its edit text, so what it shows matches the
            // pick.
            list->setEditText(list->itemText(index));
            // Emitted by hand so the window reacts as to a user pick, which setCurrentIndex alone
            // does not signal.
            emit list->activated(index);
        }
    }
    // Runs after the picks, so it sees the text boxes as the picks left them.
    for (QWidget *input : inputsOf(window)) {
        if (auto *edit = qobject_cast<QLineEdit *>(input))
            edit->setText(texts.value(edit->objectName(), QStringLiteral("10")));
    }
}

QStringList staleOnes(const CalculatorWindow *window)
{
    // Pending events run before the marks are read, so a marking delivered through the event loop
    // is seen.
    QCoreApplication::processEvents();
    QStringList names;
    for (const QWidget *output : window->outputFields()) {
        if (desktop::StaleFigures::isStale(output))
            names << output->objectName();
    }
    return names;
}

// Visible outputs with text, in the order outputFields gives them, so the list compares directly
// with staleOnes.
QStringList writtenOnes(const CalculatorWindow *window)
{
    QStringList names;
    for (const QWidget *output : window->outputFields()) {
        if (output->isVisibleTo(window) && !test_support::textOf(output).isEmpty())
            names << output->objectName();
    }
    return names;
}

// Changes INPUT as a user would, without a pick event; the returned step puts it back.
std::function<void()> change(QWidget *input)
{
    if (auto *edit = qobject_cast<QLineEdit *>(input)) {
        const QString was = edit->text();
        // Appending a digit always changes the text: "10" becomes "101".
        edit->setText(was + QStringLiteral("1"));
        return [edit, was] { edit->setText(was); };
    }
    if (auto *list = qobject_cast<QComboBox *>(input)) {
        const QString was = test_support::textOf(list);
        const int index = list->currentIndex();
        if (list->isEditable()) {
            test_support::setTextOf(list, was + QStringLiteral("1"));
        } else {
            // A fixed list moves to the next item, wrapping: with three items, index 2 goes to 0.
            list->setCurrentIndex((index + 1) % list->count());
        }
        // The index is restored first, then an editable list's own text, which may be no item of
        // the list.
        return [list, was, index] {
            list->setCurrentIndex(index);
            if (list->isEditable())
                test_support::setTextOf(list, was);
        };
    }
    // The only inputs left are checkable buttons; a check box is simply toggled and toggled back.
    auto *button = qobject_cast<QAbstractButton *>(input);
    if (!qobject_cast<QRadioButton *>(button)) {
        button->toggle();
        return [button] { button->toggle(); };
    }
    // An option button: the one checked of its group before, and the one to check now.
    QAbstractButton *checked = nullptr;
    QAbstractButton *other = nullptr;
    for (QAbstractButton *sibling : button->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly)) {
        if (sibling->isChecked())
            checked = sibling;
        else if (sibling->isEnabled() && sibling->isVisible() && !other)
            other = sibling;
    }
    // A checked button hands the check to its partner; an unchecked one takes it.
    QAbstractButton *now = button->isChecked() ? other : button;
    // With no partner or nothing checked, an empty function tells the caller to skip this button.
    if (!now || !checked)
        return {};
    now->setChecked(true);
    // Re-checking the former button unchecks the other one, as radio buttons under one parent are
    // exclusive by default in Qt.
    return [checked] { checked->setChecked(true); };
}

} // namespace

void TestStaleOutputs::initTestCase()
{
    // The frozen clock gives copyOfStaleFigures a fixed stamp for desktop::resultsText.
    desktop::stopClockAt(QDateTime(QDate(2026, 12, 13), QTime(10, 5)));
}

void TestStaleOutputs::followEachInput_data()
{
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<QString>("compute");
    // Texts other than "10" that the computation needs.
    QTest::addColumn<Texts>("texts");
    // Inputs that are none of this computation's (its window's other computations', a choice
    // it does not read): changed, they leave these figures current.
    QTest::addColumn<QStringList>("inputsOfOthers");

    // An empty table: every text box holds "10".
    const Texts none;
    QTest::newRow("infus0frm") << WindowMaker([] { return new Infus0Frm; }) << "Command1" << none << QStringList();
    QTest::newRow("infusFrm") << WindowMaker([] { return new InfusFrm; }) << "Command1" << none << QStringList();
    QTest::newRow("infus1frm") << WindowMaker([] { return new Infus1Frm; }) << "Command1" << none << QStringList();
    QTest::newRow("hbalans") << WindowMaker([] { return new Hbalans; }) << "Command1" << none << QStringList();
    QTest::newRow("hemorrfrm") << WindowMaker([] { return new HemorrFrm; }) << "Command1" << none << QStringList();
    // The kind of nutrition chooses the follow-up window, the needs do not read it.
    QTest::newRow("trof1") << WindowMaker([] { return new Trof1; }) << "Command1" << none
                           << QStringList { "Option1", "Option2", "Option3" };
    QTest::newRow("doza") << WindowMaker([] { return new Doza; }) << "Command1" << none << QStringList();
    // Form2 has three computations, each with its own button; each row lists the inputs of the
    // other two, which must leave its figures current.
    QTest::newRow("Form2: rate") << WindowMaker([] { return new Form2; }) << "Command1" << none
                                 << QStringList { "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Combo1" };
    QTest::newRow("Form2: received dose")
        << WindowMaker([] { return new Form2; }) << "Command2" << none
        << QStringList { "Text1", "Text2", "Text3", "Text4", "Text9", "Text10", "Combo1" };
    QTest::newRow("Form2: concentration")
        << WindowMaker([] { return new Form2; }) << "Command5" << none
        << QStringList { "Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8" };
    QTest::newRow("apach") << WindowMaker([] { return new Apach; }) << "Command4" << none << QStringList();
}

void TestStaleOutputs::followEachInput()
{
    QFETCH(WindowMaker, make);
    QFETCH(QString, compute);
    QFETCH(Texts, texts);
    QFETCH(QStringList, inputsOfOthers);

    // The computation must run without a message and write at least one figure, and nothing may be
    // stale before any change.
    const std::unique_ptr<CalculatorWindow> window(make());
    QVERIFY(test_support::showActive(window.get()));
    fill(window.get(), texts);
    const QStringList messages
        = test_support::messagesDuring([&] { control<QPushButton>(window.get(), qPrintable(compute))->click(); });
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
    const QStringList written = writtenOnes(window.get());
    QVERIFY(!written.isEmpty());
    QCOMPARE(staleOnes(window.get()), QStringList());

    for (QWidget *input : inputsOf(window.get())) {
        const auto putBack = change(input);
        if (!putBack)
            continue; // an option button alone in its group
        const bool other = inputsOfOthers.contains(input->objectName());
        // Every output the computation wrote must go stale, not merely some, unless the changed
        // input belongs to another computation.
        QVERIFY2(staleOnes(window.get()) == (other ? QStringList() : written),
            qPrintable(input->objectName() + QStringLiteral(" changed: ") + staleOnes(window.get()).join(u' ')));
        putBack();
        // Putting the value back clears the mark, so staleness follows the values and not the mere
        // fact of an edit.
        QVERIFY2(staleOnes(window.get()).isEmpty(), qPrintable(input->objectName() + QStringLiteral(" put back")));
    }

    // An input changed (a text where there is one), then computed again: current.
    const QList<QWidget *> inputs = inputsOf(window.get());
    auto text = std::find_if(inputs.cbegin(), inputs.cend(), [&](const QWidget *input) {
        return qobject_cast<const QLineEdit *>(input) && !inputsOfOthers.contains(input->objectName());
    });
    // Falls back to the first input when the computation reads no text box.
    if (text == inputs.cend())
        text = inputs.cbegin(); // a window of lists alone
    // The returned undo is dropped: this time computing again must be what clears the mark.
    change(*text);
    QVERIFY(!staleOnes(window.get()).isEmpty());
    QCOMPARE(test_support::messagesDuring([&] { control<QPushButton>(window.get(), qPrintable(compute))->click(); }),
        QStringList());
    QCOMPARE(staleOnes(window.get()), QStringList());
}

void TestStaleOutputs::putBackByAPick_data()
{
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<QString>("compute");
    // The list to pick from and an item other than the one it shows after fill.
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("other");
    QTest::newRow("apach") << WindowMaker([] { return new Apach; }) << "Command4"
                           << "temp"
                           << "38.5-38.9";
    QTest::newRow("infus0frm") << WindowMaker([] { return new Infus0Frm; }) << "Command1"
                               << "Combo1"
                               << "39";
    QTest::newRow("trof1") << WindowMaker([] { return new Trof1; }) << "Command1"
                           << "Combo3"
                           << "до 40*С";
}

// Another item picked, then the one computed from picked again: the figures are current,
// whichever position the list's starting text stood at.
void TestStaleOutputs::putBackByAPick()
{
    QFETCH(WindowMaker, make);
    QFETCH(QString, compute);
    QFETCH(QString, list);
    QFETCH(QString, other);

    const std::unique_ptr<CalculatorWindow> window(make());
    QVERIFY(test_support::showActive(window.get()));
    fill(window.get(), {});
    auto *combo = control<QComboBox>(window.get(), qPrintable(list));
    // The item the figures were computed from, which is picked again later.
    const QString computed = combo->currentText();
    QCOMPARE(test_support::messagesDuring([&] { control<QPushButton>(window.get(), qPrintable(compute))->click(); }),
        QStringList());
    const QStringList written = writtenOnes(window.get());
    QVERIFY(!written.isEmpty());

    // QVERIFY inside the lambda returns only from the lambda, so an item not found fails the test
    // without stopping the steps that follow.
    const auto pickItem = [combo](const QString &item) {
        const int index = combo->findText(item);
        QVERIFY(index >= 0);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    };
    pickItem(other);
    // Picking another item marks every written figure stale.
    QCOMPARE(staleOnes(window.get()), written);
    pickItem(computed);
    // Picking the computed item again, through the same activated path, clears the mark.
    QCOMPARE(staleOnes(window.get()), QStringList());
}

void TestStaleOutputs::stopWithAMessage()
{
    Infus0Frm window;
    QVERIFY(test_support::showActive(&window));
    fill(&window, {});
    control<QPushButton>(&window, "Command1")->click();
    // Emptying the mass field makes the next computation stop with a single message.
    control<QLineEdit>(&window, "Text2")->setText(QString());
    const QStringList messages
        = test_support::messagesDuring([&] { control<QPushButton>(&window, "Command1")->click(); });
    QCOMPARE(messages.size(), 1);
    // The figures from the first computation stay on screen and stay stale.
    QVERIFY(staleOnes(&window).contains(QStringLiteral("Label18")));
    // section takes the tooltip's first line, which must be the stale notice.
    QCOMPARE(control<QLabel>(&window, "Label18")->toolTip().section(u'\n', 0, 0),
        QStringLiteral("Исходные данные изменены после расчета: пересчитайте."));

    // The reset empties the figures: nothing is stale any more.
    control<QPushButton>(&window, "Command2")->click();
    // Command2 resets the window; it must leave nothing stale.
    QCOMPARE(staleOnes(&window), QStringList());
}

void TestStaleOutputs::copyOfStaleFigures()
{
    Infus0Frm window;
    QVERIFY(test_support::showActive(&window));
    // The mass field is filled with 70 before the computation, then changed to 700 without
    // computing again.
    fill(&window, { { QStringLiteral("Text2"), QStringLiteral("70") } });
    control<QPushButton>(&window, "Command1")->click();
    control<QLineEdit>(&window, "Text2")->setText(QStringLiteral("700"));
    QCoreApplication::processEvents();
    const QString copy = desktop::resultsText(&window, window.outputFields(), desktop::clockNow());
    // The copy gives the mass the figures were computed from, 70, not the 700 now typed.
    QVERIFY2(copy.contains(QStringLiteral("\nМасса тела (кг): 70\n")), qPrintable(copy));
    // The copy ends with a warning line because its figures are stale.
    QVERIFY2(copy.endsWith(QStringLiteral("\nВнимание: исходные данные изменены после расчета.\n")), qPrintable(copy));
}

// QTEST_MAIN creates the application and runs each slot, calling initTestCase first.
QTEST_MAIN(TestStaleOutputs)
#include "test_stale_outputs.moc"
