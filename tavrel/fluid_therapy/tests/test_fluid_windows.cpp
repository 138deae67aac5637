/*
 * Drives each fluid-therapy window through its widgets, found by object name. A factory builds the
 * window, typeInto fills named controls, click presses an optional breathing option and then
 * Command1, and compareShown reads the texts back. The same helpers serve three checks: a worked
 * example per window, the texts a window opens with and what its Command2 reset leaves, and the
 * warning and focus a missing input produces. Rows are lists of control-name and text pairs typed
 * in order, so a later pair for the same control overrides an earlier one. That lets rows extend
 * the shared worked examples.
 */
#include "fluid_therapy/hbalans.h"
#include "fluid_therapy/hemorrfrm.h"
#include "fluid_therapy/infus0frm.h"
#include "fluid_therapy/infus1frm.h"
#include "fluid_therapy/infusfrm.h"
#include "test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include <memory>

// The windows against their computations: the controls a window maps to named inputs and
// outputs, typed into and read back as a person would, and the texts the window starts
// with and its reset writes.

using namespace test_support;

using WindowFactory = QWidget *(*)();
// Registers the factory pointer type with Qt's meta-type system so it can serve as a QTest data
// column.
Q_DECLARE_METATYPE(WindowFactory)

class TestFluidWindows : public QObject
{
    Q_OBJECT

private slots:
    void workedExample_data();
    void workedExample();
    void startingTextsAndReset_data();
    void startingTextsAndReset();
    void missingInputTakesTheFocus_data();
    void missingInputTakesTheFocus();
};

namespace
{

// Each instantiation gives a plain function that fits WindowFactory. The caller owns the returned
// widget, and every test holds it in a unique_ptr.
template <class Window> QWidget *make()
{
    return new Window;
}

// Types "control", "text" pairs into the window.
void typeInto(QWidget *window, const QStringList &typed)
{
    // Steps by two, so a trailing name without a text is skipped. Texts are set in list order.
    for (qsizetype i = 0; i + 1 < typed.size(); i += 2) {
        QWidget *control = controlOf(window, typed[i]);
        QVERIFY2(control, qPrintable(typed[i]));
        setTextOf(control, typed[i + 1]);
    }
}

// Compares "control", "text" pairs with what the window shows.
void compareShown(QWidget *window, const QStringList &shown)
{
    for (qsizetype i = 0; i + 1 < shown.size(); i += 2) {
        const QWidget *control = controlOf(window, shown[i]);
        QVERIFY2(control, qPrintable(shown[i]));
        // Prefixing the control name makes a mismatch report which control differed.
        QCOMPARE(shown[i] + QLatin1Char('=') + textOf(control), shown[i] + QLatin1Char('=') + shown[i + 1]);
    }
}

void click(QWidget *window, const QString &button)
{
    // qobject_cast yields null for a control that is missing or is not a button, and both cases
    // fail with the name.
    auto *control = qobject_cast<QAbstractButton *>(controlOf(window, button));
    QVERIFY2(control, qPrintable(button));
    // A real mouse click, so the button's click handling runs as it would for a person.
    QTest::mouseClick(control, Qt::LeftButton);
}

// Shared with the reset and missing-input rows, which append pairs to it. Text12 is the
// current-day breathing rate that the missing-input row later sets to 0.
const QStringList infusFrmWorkedExample { "Text1", "40", "Text2", "70", "Text3", "2500", "Text4", "500", "Text5",
    "1500", "Text6", "200", "Text7", "100", "Text8", "38", "Combo2", "нет ВЛ", "Text10", "20", "Text17", "200",
    "Text18", "100", "Combo1", "38", "Combo3", "нет ВЛ", "Text12", "18" };
const QStringList infus1frmWorkedExample { "Text1", "40", "Text2", "70", "Text4", "8", "Combo1",
    "без согр. и увл. газовой смеси", "Text6", "3", "Combo2", "умеренная (холецистэктомия)", "Text5", "2", "Text7",
    "1000" };
const QStringList hbalansWorkedExample { "Text1", "70", "Text2", "2000", "Text3", "500", "Text4", "1500", "Text5",
    "100", "Text6", "200", "Text7", "20" };

} // namespace

void TestFluidWindows::workedExample_data()
{
    QTest::addColumn<WindowFactory>("factory");
    QTest::addColumn<QStringList>("typed"); // control, text, control, text, ...
    QTest::addColumn<QString>("option"); // the breathing option to click, if any
    QTest::addColumn<QStringList>("shown"); // control, text, ...

    // Hours are not typed, so this row relies on Combo4 opening at 24. With the same age, mass,
    // drains, tube, temperature and rate, the six labels match infusion_plan's worked patient.
    QTest::newRow("infus0frm") << &make<
        Infus0Frm> << QStringList { "Text1", "40", "Text2", "70", "Text6", "100", "Text7", "200", "Combo1", "38", "Combo2", "нет ВЛ", "Text9", "20" }
                               << QString()
                               << QStringList { "Label18", "2100", "Label19", "1260", "Label20", "840", "Label21",
                                      "4900", "Label25", "3030", "Label27", "1260" };
    QTest::newRow("infusFrm") << &make<InfusFrm> << infusFrmWorkedExample << QString()
                              << QStringList { "Label21", "150", "Label34", "2100", "Label35", "840", "Label36", "1260",
                                     "Label27", "2880", "Label30", "1410" };
    // The window writes decimals with a comma, as in 2942,5.
    QTest::newRow("infus1frm") << &make<Infus1Frm> << infus1frmWorkedExample << QString()
                               << QStringList { "Label18", "325", "Label19", "650", "Label9", "2942,5", "Label17",
                                      "1967,5", "Label11", "4900" };
    // This row and the next differ only in the breathing option; Option2 halves the balance from
    // -280 to -140.
    QTest::newRow("hbalans, spontaneous")
        << &make<Hbalans> << hbalansWorkedExample << QString()
        << QStringList { "Label11", "-280", "Label13", "2100", "Label15", "1260", "Label17", "840" };
    QTest::newRow("hbalans, humidified") << &make<Hbalans> << hbalansWorkedExample << QStringLiteral("Option2")
                                         << QStringList { "Label11", "-140", "Label13", "2100", "Label15", "1260",
                                                "Label17", "840" };
    // Label13 is 72.3 × 25, and Labels 15 and 17 are its 0.6 and 0.4 shares. The long tails are
    // single-precision results written in full.
    QTest::newRow("hbalans, without humidification") << &make<
        Hbalans> << QStringList { "Text1", "72.3", "Combo1", "65-75", "Text2", "1500", "Text4", "1200", "Text8", "38" }
                                                     << QStringLiteral("Option3")
                                                     << QStringList { "Label11", "-1103,75", "Label13", "1807,5",
                                                            "Label15", "1084,50007324219", "Label17",
                                                            "723,000048828125" };
    // Labels 12 to 15 match BloodLossReplacement's band 3 row for 1000 ml at 70 kg. Label10 is 70
    // × 75, and Label11 is 1000 / 5250 × 100 to five decimals.
    QTest::newRow("hemorrfrm") << &make<HemorrFrm> << QStringList { "Text1", "70", "Text2", "1000" } << QString()
                               << QStringList { "Label14", "325", "Label15", "650", "Label13", "325", "Label12", "1300",
                                      "Label10", "5250", "Label11", "19,04762" };
}

void TestFluidWindows::workedExample()
{
    QFETCH(WindowFactory, factory);
    QFETCH(QStringList, typed);
    QFETCH(QString, option);
    QFETCH(QStringList, shown);

    const std::unique_ptr<QWidget> window(factory());
    typeInto(window.get(), typed);
    if (!option.isEmpty())
        click(window.get(), option);
    click(window.get(), QStringLiteral("Command1"));
    compareShown(window.get(), shown);
}

void TestFluidWindows::startingTextsAndReset_data()
{
    QTest::addColumn<WindowFactory>("factory");
    QTest::addColumn<QStringList>("starting"); // control, text, ... right after opening
    QTest::addColumn<QStringList>("typed"); // control, text, ... computed before the reset
    QTest::addColumn<QString>("reset"); // the reset button
    QTest::addColumn<QStringList>("afterReset"); // control, text, ...

    // The ventilation list's prompt text, shown before a choice is made and again after the reset.
    const QString prompt = QStringLiteral("Вентиляция легких");
    // Every typed text and every label is emptied. The three lists go back to their opening texts
    // even though other entries were chosen.
    QTest::newRow("infus0frm") << &make<Infus0Frm> << QStringList { "Combo1", "37", "Combo2", prompt, "Combo4", "24" }
                               << QStringList { "Text1", "40", "Text2", "70", "Text3", "150", "Text5", "45", "Text6",
                                      "100", "Text7", "200", "Text8", "5", "Text9", "20", "Combo1", "39", "Combo2",
                                      "нет ВЛ", "Combo4", "12" }
                               << QStringLiteral("Command2")
                               << QStringList { "Text1", "", "Text2", "", "Text3", "", "Text5", "", "Text6", "",
                                      "Text7", "", "Text8", "", "Text9", "", "Label18", "", "Label19", "", "Label20",
                                      "", "Label21", "", "Label25", "", "Label27", "", "Combo1", "37", "Combo2", prompt,
                                      "Combo4", "24" };
    // The temperature list keeps its text.
    QTest::newRow("infusFrm")
        << &make<InfusFrm> << QStringList { "Combo1", "37", "Combo2", prompt, "Combo3", prompt, "Combo6", "24" }
        << infusFrmWorkedExample + QStringList { "Text9", "5", "Text11", "6", "Combo1", "40", "Combo6", "12" }
        << QStringLiteral("Command2")
        << QStringList { "Text1", "", "Text2", "", "Text3", "", "Text4", "", "Text5", "", "Text6", "", "Text7", "",
               "Text8", "", "Text9", "", "Text10", "", "Text11", "", "Text12", "", "Text17", "", "Text18", "",
               "Label21", "", "Label34", "", "Label35", "", "Label36", "", "Label27", "", "Label30", "", "Combo1", "40",
               "Combo2", prompt, "Combo3", prompt, "Combo6", "24" };
    // Both lists show their prompt texts on opening and return to them after the reset.
    QTest::newRow("infus1frm")
        << &make<Infus1Frm> << QStringList { "Combo1", "Тип ВЛ при анестезии", "Combo2", "Тип операционной травмы" }
        << infus1frmWorkedExample << QStringLiteral("Command2")
        << QStringList { "Text1", "", "Text2", "", "Text4", "", "Text5", "", "Text6", "", "Text7", "", "Label18", "",
               "Label19", "", "Label9", "", "Label17", "", "Label11", "", "Combo1", "Тип ВЛ при анестезии", "Combo2",
               "Тип операционной травмы" };
    // The age list and the outputs keep what they show; temperature and hours start again.
    QTest::newRow("hbalans") << &make<Hbalans> << QStringList { "Combo1", "<65", "Text8", "37", "Text9", "24" }
                             << hbalansWorkedExample + QStringList { "Combo1", "65-75", "Text8", "38", "Text9", "12" }
                             << QStringLiteral("Command2")
                             << QStringList { "Text1", "", "Text2", "", "Text3", "", "Text4", "", "Text5", "", "Text6",
                                    "", "Text7", "", "Text8", "37", "Text9", "24", "Combo1", "65-75", "Label11", "105",
                                    "Label13", "875" };
    // The sex list is left without a choice.
    QTest::newRow("hemorrfrm") << &make<HemorrFrm> << QStringList { "Combo1", "мужской" }
                               << QStringList { "Text1", "70", "Text2", "1000" } << QStringLiteral("Command2")
                               << QStringList { "Text1", "", "Text2", "", "Label10", "", "Label11", "", "Label12", "",
                                      "Label13", "", "Label14", "", "Label15", "", "Combo1", "" };
}

void TestFluidWindows::startingTextsAndReset()
{
    QFETCH(WindowFactory, factory);
    QFETCH(QStringList, starting);
    QFETCH(QStringList, typed);
    QFETCH(QString, reset);
    QFETCH(QStringList, afterReset);

    const std::unique_ptr<QWidget> window(factory());
    // Each row's tag must equal the window's object name, so a row built with the wrong factory
    // fails here.
    QCOMPARE(window->objectName(), QString::fromUtf8(QTest::currentDataTag()));
    compareShown(window.get(), starting);
    typeInto(window.get(), typed);
    // Computing first gives the reset filled outputs to clear.
    click(window.get(), QStringLiteral("Command1"));
    click(window.get(), reset);
    compareShown(window.get(), afterReset);
}

void TestFluidWindows::missingInputTakesTheFocus_data()
{
    QTest::addColumn<WindowFactory>("factory");
    QTest::addColumn<QStringList>("typed"); // control, text, ...: a worked example with one input emptied
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus"); // the control that has the focus after the message
    QTest::addColumn<QStringList>("shown"); // control, text, ...: results left empty or written

    // A reduced infus0frm input that the rows below extend, each emptying or blanking one entry.
    const QStringList infus0frm { "Text1", "40", "Text2", "70", "Combo2", "нет ВЛ", "Text9", "20" };
    QTest::newRow("infus0frm mass") << &make<Infus0Frm> << infus0frm + QStringList { "Text2", "" }
                                    << "Введите массу тела!"
                                    << "Text2" << QStringList { "Label18", "", "Label25", "" };
    // A blank in the hours list counts as no choice.
    QTest::newRow("infus0frm hours list")
        << &make<Infus0Frm> << infus0frm + QStringList { "Combo4", " " } << "Выберите количество часов расчета!"
        << "Combo4" << QStringList { "Label18", "", "Label25", "" };
    // The previous day's figures are written, the plan is not.
    QTest::newRow("infusFrm current-day rate")
        << &make<InfusFrm> << infusFrmWorkedExample + QStringList { "Text12", "0" }
        << "Введите частоту спонтанного дыхания!"
        << "Text12" << QStringList { "Label21", "150", "Label27", "", "Label30", "" };
    QTest::newRow("infus1frm operation hours")
        << &make<Infus1Frm> << infus1frmWorkedExample + QStringList { "Text5", "" } << "Введите время операции!"
        << "Text5" << QStringList { "Label9", "", "Label11", "" };
    QTest::newRow("hbalans temperature") << &make<Hbalans> << hbalansWorkedExample + QStringList { "Text8", "" }
                                         << "Введите температуру тела!"
                                         << "Text8" << QStringList { "Label11", "", "Label13", "" };
    // Unreadable text counts as a missing blood loss.
    QTest::newRow("hemorrfrm blood loss")
        << &make<HemorrFrm> << QStringList { "Text1", "70", "Text2", "abc" } << "Введите объем кровопотери!"
        << "Text2" << QStringList { "Label11", "", "Label12", "" };
}

// The window shows the computation's message, then puts the cursor where the value is typed.
void TestFluidWindows::missingInputTakesTheFocus()
{
    QFETCH(WindowFactory, factory);
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(QStringList, shown);

    const std::unique_ptr<QWidget> window(factory());
    // The window must be shown and active, or no widget in it can take the focus.
    QVERIFY(showActive(window.get()));
    typeInto(window.get(), typed);
    // Exactly one message must appear during the click.
    QCOMPARE(messagesDuring([&] { click(window.get(), QStringLiteral("Command1")); }), QStringList { message });
    // A list's edit field takes the focus for its list.
    QTRY_VERIFY(QApplication::focusWidget());
    const QWidget *focused = QApplication::focusWidget();
    // Climbs to the nearest ancestor that has an object name, so an unnamed inner widget is
    // matched as the named control it belongs to.
    while (focused && focused->objectName().isEmpty())
        focused = focused->parentWidget();
    QVERIFY(focused);
    QCOMPARE(focused->objectName(), focus);
    // The listed labels must still show what the row gives, empty where the plan was not written.
    compareShown(window.get(), shown);
}

QTEST_MAIN(TestFluidWindows)
#include "test_fluid_windows.moc"
