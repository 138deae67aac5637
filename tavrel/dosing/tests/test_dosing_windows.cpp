/*
 * Drives the dosing windows through their widgets as a user would, and checks what they show. Each
 * slot opens windows through the shell helpers and finds controls by object name with control<>.
 * It acts through pick, typeKeys or button clicks. After each slot, cleanup closes every window
 * and flushes deferred deletions, so the next slot finds no window left from the last. The Form2
 * reset test is data-driven: each row names a reset button and the fields it must empty, and every
 * other filled field must stay filled.
 */
#include "dosing/doza.h"
#include "dosing/form2.h"
#include "dosing/reference_window.h"
#include "shell/single_window.h"
#include "test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using test_support::control;
using test_support::openWindow;

namespace
{

// As a pick with the mouse: the item becomes the list's text and the pick event is raised.
void pick(QComboBox *list, const QString &item)
{
    // The match is exact and case-sensitive, so a prefix of an item or a text differing only in
    // case gives -1. The check then fails with the item's text as its message.
    const int index = list->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(index >= 0, qPrintable(item));
    // setCurrentIndex alone does not raise activated, which Qt emits only on user interaction.
    // Emitting it by hand runs the window's pick handlers as a mouse pick would.
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// Each character goes as its own key click, with Key_unknown and the character as text. The
// field's key handling therefore sees every keystroke, unlike setText, which replaces the text at
// once.
void typeKeys(QWidget *field, const QString &keys)
{
    for (const QChar key : keys)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(key), Qt::NoModifier);
}

void closeAndForget(QWidget *window)
{
    // The QPointer becomes null once the widget is destroyed, so after the flush below it tells
    // whether closing led to the window's deletion.
    QPointer<QWidget> guard(window);
    window->close();
    // Deletions requested with deleteLater wait as posted DeferredDelete events; sending them now
    // makes the deletion happen before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
}

} // namespace

class TestDosingWindows : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void referencePagesOpenOncePerKey();
    void dozaShowsTheInputsOfThePickedMode();
    void dozaComputesByTheTypedListText();
    void referenceOutlivesTheCalculator();
    void form2ResetEmptiesItsColumn_data();
    void form2ResetEmptiesItsColumn();
};

void TestDosingWindows::cleanup()
{
    // Keyed and single windows from one slot must not be found again by the next, so all are
    // closed and their pending deletions run.
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestDosingWindows::referencePagesOpenOncePerKey()
{
    // Each key gets its own window whose object name is the key, and title and the "warning"
    // property differ by key.
    ReferenceWindow *renal = openKeyedWindow<ReferenceWindow>(QStringLiteral("Form3"));
    ReferenceWindow *warning = openKeyedWindow<ReferenceWindow>(QStringLiteral("Form7"));
    QVERIFY(renal != warning);
    QCOMPARE(renal->objectName(), QStringLiteral("Form3"));
    QCOMPARE(renal->windowTitle(), QStringLiteral("Доза до 5 мкгр/кг/мин"));
    QCOMPARE(warning->objectName(), QStringLiteral("Form7"));
    QCOMPARE(warning->property("warning").toBool(), true);
    QCOMPARE(renal->property("warning").toBool(), false);

    // Asking again for a key whose window is open returns that same window, not a second one.
    QCOMPARE(openKeyedWindow<ReferenceWindow>(QStringLiteral("Form3")), renal);

    // Once the Form3 window is closed and deleted, the same key yields a new, visible window while
    // the Form7 window stays the one already returned.
    closeAndForget(renal);
    ReferenceWindow *reopened = openKeyedWindow<ReferenceWindow>(QStringLiteral("Form3"));
    QVERIFY(reopened->isVisible());
    QCOMPARE(reopened->objectName(), QStringLiteral("Form3"));
    QCOMPARE(openKeyedWindow<ReferenceWindow>(QStringLiteral("Form7")), warning);
}

void TestDosingWindows::dozaShowsTheInputsOfThePickedMode()
{
    // Before any pick, the list shows its prompt text and all four inputs are hidden.
    Doza *doza = openSingleWindow<Doza>();
    auto *list = control<QComboBox>(doza, "Combo1");
    QCOMPARE(list->currentText(), QStringLiteral("Что необходимо вычислить?"));
    for (const char *input : { "Text1", "Text2", "Text3", "Text4" })
        QVERIFY2(!control<QLineEdit>(doza, input)->isVisible(), input);

    // Picking a mode shows that mode's inputs and rewrites the captions for it.
    pick(list, QStringLiteral("мкгр\\кг\\мин"));
    QVERIFY(control<QLineEdit>(doza, "Text4")->isVisible());
    QCOMPARE(control<QLabel>(doza, "Label5")->text(), QStringLiteral("скорость введения(мл\\час)"));

    // Switching mode hides Text4 again, fills Text1 with 20 and puts a hint in Label1.
    pick(list, QStringLiteral("капли\\мин"));
    QVERIFY(control<QLineEdit>(doza, "Text3")->isVisible());
    QVERIFY(!control<QLineEdit>(doza, "Text4")->isVisible());
    QCOMPARE(control<QLineEdit>(doza, "Text1")->text(), QStringLiteral("20"));
    QCOMPARE(control<QLabel>(doza, "Label1")->text(), QStringLiteral("заполните два любых поля"));
}

void TestDosingWindows::dozaComputesByTheTypedListText()
{
    Doza *doza = openSingleWindow<Doza>();
    // The window is made active so that the focus set below, and the key events typed into the
    // list, reach its line edit.
    QVERIFY(test_support::showActive(doza));
    auto *list = control<QComboBox>(doza, "Combo1");
    auto *compute = control<QPushButton>(doza, "Command1");
    pick(list, QStringLiteral("мкгр\\кг\\мин"));
    // Text1 to Text4 receive 200, 50, 80 and 12 in that order.
    const QStringList inputs { "200", "50", "80", "12" };
    for (int i = 0; i < inputs.size(); ++i)
        control<QLineEdit>(doza, qPrintable(QStringLiteral("Text%1").arg(i + 1)))->setText(inputs.at(i));

    // Typed key by key: a part of a mode text is not completed into the whole one.
    list->setFocus();
    list->lineEdit()->clear();
    typeKeys(list->lineEdit(), QStringLiteral("мкгр"));
    // The typed prefix stays as it is, so Label7 stays empty after compute because no mode's text
    // matches "мкгр".
    QCOMPARE(list->currentText(), QStringLiteral("мкгр"));
    compute->click();
    QCOMPARE(control<QLabel>(doza, "Label7")->text(), QString());

    // A whole mode text typed and left is no pick: the captions and inputs stay, the
    // formula is the typed mode's.
    typeKeys(list->lineEdit(), QStringLiteral("\\мин"));
    // Moving focus away leaves the list without an activation, so the captions and the earlier
    // inputs stay as the first pick set them.
    control<QLineEdit>(doza, "Text1")->setFocus();
    QCOMPARE(control<QLineEdit>(doza, "Text1")->text(), QStringLiteral("200"));
    QCOMPARE(control<QLabel>(doza, "Label4")->text(), QStringLiteral("масса тела (кг)"));
    compute->click();
    QCOMPARE(control<QLabel>(doza, "Label6")->text(), QStringLiteral("Дозировка(мкгр\\мин)"));
    // The expected result uses a comma as decimal separator and three decimals, as the window's
    // number formatting gives it.
    QCOMPARE(control<QLabel>(doza, "Label7")->text(), QStringLiteral("5333,333"));
}

void TestDosingWindows::referenceOutlivesTheCalculator()
{
    Form2 *calculator = openSingleWindow<Form2>();
    // Command7 opens the Form4 chooser; picking ">15" there and pressing Command2 opens the Form7
    // reference.
    control<QPushButton>(calculator, "Command7")->click();
    QWidget *chooser = openWindow("Form4");
    QVERIFY(chooser);
    pick(control<QComboBox>(chooser, "Combo1"), QStringLiteral(">15"));
    control<QPushButton>(chooser, "Command2")->click();
    QVERIFY(openWindow("Form7"));

    // Deleting the calculator leaves both windows it led to still found, so they do not go away
    // with it.
    closeAndForget(calculator);
    QVERIFY(openWindow("Form4"));
    QVERIFY(openWindow("Form7"));
}

void TestDosingWindows::form2ResetEmptiesItsColumn_data()
{
    // Each row gives the reset button to click and the names of the fields it must empty.
    QTest::addColumn<QString>("reset");
    QTest::addColumn<QStringList>("emptied");

    // The rate column's reset clears its four inputs and its three result labels.
    QTest::newRow("rate column") << "Command3"
                                 << QStringList { "Text1", "Text2", "Text3", "Text4", "Label8", "Label9", "Label10" };
    // The dose column's reset clears Text5 to Text8 and the result in Label16.
    QTest::newRow("dose column") << "Command4" << QStringList { "Text5", "Text6", "Text7", "Text8", "Label16" };
    // The mode and its captions stay.
    QTest::newRow("concentration column") << "Command6" << QStringList { "Text9", "Text10", "Label20" };
}

void TestDosingWindows::form2ResetEmptiesItsColumn()
{
    QFETCH(QString, reset);
    QFETCH(QStringList, emptied);

    // Every input is set to 5, the mode is picked and the three compute buttons are clicked, so
    // every result label holds text before the reset.
    Form2 *calculator = openSingleWindow<Form2>();
    // Every column filled in and computed.
    for (int i = 1; i <= 10; ++i)
        control<QLineEdit>(calculator, qPrintable(QStringLiteral("Text%1").arg(i)))->setText(QStringLiteral("5"));
    auto *mode = control<QComboBox>(calculator, "Combo1");
    pick(mode, QStringLiteral("Расчет к-ва мл."));
    for (const char *compute : { "Command1", "Command2", "Command5" })
        control<QPushButton>(calculator, compute)->click();

    control<QPushButton>(calculator, qPrintable(reset))->click();

    // The ten inputs and the five results; each must be empty exactly when the row lists it.
    const QStringList filled { "Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9",
        "Text10", "Label8", "Label9", "Label10", "Label16", "Label20" };
    for (const QString &name : filled) {
        // textOf reads both line edits and labels, so one loop covers inputs and results.
        const QString text = test_support::textOf(control(calculator, qPrintable(name)));
        QVERIFY2(text.isEmpty() == emptied.contains(name), qPrintable(name));
    }
    // The reset keeps the picked mode and its caption in Label19.
    QCOMPARE(mode->currentText(), QStringLiteral("Расчет к-ва мл."));
    QCOMPARE(control<QLabel>(calculator, "Label19")->text(), QStringLiteral("милилитры"));
}

// QTEST_MAIN creates the QApplication and runs each private slot. The moc include is needed
// because Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TestDosingWindows)
#include "test_dosing_windows.moc"
