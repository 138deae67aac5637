/*
 * Drives the real windows through their named controls. trof1 is filled with the worked example
 * (age 40, height 180, mass 80), and its follow-up windows pep, epit and spit are opened and
 * clicked. The tests check that a follow-up makes trof1 compute, passes on trof1's stop messages,
 * and empties its figures when trof1 stops or is closed. They also check that its figures turn
 * stale only when trof1's needs are recomputed to other values.
 */
#include "nutrition/epit.h"
#include "nutrition/pep.h"
#include "nutrition/spit.h"
#include "nutrition/trof1.h"
#include "shell/single_window.h"
#include "test_support.h"

#include "desktop/stale_figures.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace test_support;

namespace
{

QString labelText(QWidget *window, const char *name)
{
    return textOf(control<QWidget>(window, name));
}

void click(QWidget *window, const char *button)
{
    control<QAbstractButton>(window, button)->click();
}

Trof1 *openTrof1WithWorkedExample()
{
    Trof1 *trof1 = openSingleWindow<Trof1>();
    control<QLineEdit>(trof1, "Text1")->setText(QStringLiteral("40"));
    control<QLineEdit>(trof1, "Text2")->setText(QStringLiteral("180"));
    control<QLineEdit>(trof1, "Text3")->setText(QStringLiteral("80"));
    return trof1;
}

} // namespace

// The paths between trof1 and the windows it opens.
class TestNutritionWindows : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void optionOpensItsWindow();
    void followUpRecomputesNeedsInTrof1();
    void followUpWithStoppedNeedsEmptiesItsOutputs();
    void followUpWithTrof1Closed();
    void followUpGoesStaleWithTheNeedsItRead_data();
    void followUpGoesStaleWithTheNeedsItRead();
    void kindOfNutritionIsNoInputOfTheNeeds();
};

// Closes every window and carries out any pending deferred deletions, so each test starts with no
// window, and no needs offered, left from an earlier one.
void TestNutritionWindows::cleanup()
{
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// With no option checked, Command2 opens nothing. With Option1 checked it opens pep alone, which
// starts with its own Option1 checked and focused.
void TestNutritionWindows::optionOpensItsWindow()
{
    Trof1 *trof1 = openSingleWindow<Trof1>();
    click(trof1, "Command2");
    QVERIFY(!openWindow("pep") && !openWindow("epit") && !openWindow("spit"));

    click(trof1, "Option1");
    click(trof1, "Command2");
    QWidget *pep = openWindow("pep");
    QVERIFY(pep);
    QVERIFY(!openWindow("epit") && !openWindow("spit"));
    QVERIFY(control<QRadioButton>(pep, "Option1")->isChecked());
    QCOMPARE(pep->focusWidget(), control<QWidget>(pep, "Option1"));
}

// Clicking pep's Command1 makes trof1 compute as well: Label11 then shows the worked example's
// energy of 2815,67.
void TestNutritionWindows::followUpRecomputesNeedsInTrof1()
{
    Trof1 *trof1 = openTrof1WithWorkedExample();
    Pep *pep = openSingleWindow<Pep>();
    click(pep, "Option2");
    click(pep, "Option5");
    click(pep, "Option8");
    QCOMPARE(messagesDuring([pep] { click(pep, "Command1"); }), QStringList {});
    QCOMPARE(labelText(trof1, "Label11"), QStringLiteral("2815,67"));
    QCOMPARE(labelText(pep, "Label14"), QStringLiteral("4041"));
}

// With the height cleared, trof1's stop reaches epit as its message and empties epit's figures.
// trof1 keeps its own figures, because a message leaves outputs as they were.
void TestNutritionWindows::followUpWithStoppedNeedsEmptiesItsOutputs()
{
    Trof1 *trof1 = openTrof1WithWorkedExample();
    Epit *epit = openSingleWindow<Epit>();
    click(epit, "Command1");
    QCOMPARE(labelText(epit, "Label3"), QStringLiteral("2816"));

    control<QLineEdit>(trof1, "Text2")->clear();
    QCOMPARE(messagesDuring([epit] { click(epit, "Command1"); }), QStringList { "Введите значения!" });
    QCOMPARE(labelText(epit, "Label3"), QString());
    QCOMPARE(labelText(epit, "Label5"), QString());
    // The missing value is typed in trof1, which comes forward for it.
    QTRY_COMPARE(QApplication::focusWidget(), control<QWidget>(trof1, "Text2"));
    // trof1's own figures stay as they were computed.
    QCOMPARE(labelText(trof1, "Label11"), QStringLiteral("2815,67"));
}

// Closing trof1 withdraws its needs through Trof1::hideEvent, so epit has no source. It asks for
// the window to be opened and empties its figure.
void TestNutritionWindows::followUpWithTrof1Closed()
{
    openTrof1WithWorkedExample();
    Epit *epit = openSingleWindow<Epit>();
    click(epit, "Command1");

    openSingleWindow<Trof1>()->close();
    QCOMPARE(messagesDuring([epit] { click(epit, "Command1"); }),
        QStringList { "Откройте окно «Расчет основных параметров» и введите данные пациента." });
    QCOMPARE(labelText(epit, "Label3"), QString());
}

// A mass of 80 recomputes the worked example's needs unchanged, while 90 changes them.
void TestNutritionWindows::followUpGoesStaleWithTheNeedsItRead_data()
{
    QTest::addColumn<QString>("followUp");
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("mass");
    QTest::addColumn<bool>("stale");
    for (const auto &[name, figure] : { std::pair { "pep", "Label14" }, { "epit", "Label3" }, { "spit", "Label10" } }) {
        QTest::addRow("%s, needs recomputed to the same", name) << name << figure << "80" << false;
        QTest::addRow("%s, needs recomputed to others", name) << name << figure << "90" << true;
    }
}

// A follow-up's figures are computed from the needs trof1 showed then: recomputed there to
// other values, they are stale; recomputed to the same, current.
void TestNutritionWindows::followUpGoesStaleWithTheNeedsItRead()
{
    QFETCH(QString, followUp);
    QFETCH(QString, figure);
    QFETCH(QString, mass);
    QFETCH(bool, stale);

    Trof1 *trof1 = openTrof1WithWorkedExample();
    QWidget *window = followUp == u"pep" ? static_cast<QWidget *>(openSingleWindow<Pep>())
        : followUp == u"epit"            ? static_cast<QWidget *>(openSingleWindow<Epit>())
                                         : static_cast<QWidget *>(openSingleWindow<Spit>());
    QCOMPARE(messagesDuring([window] { click(window, "Command1"); }), QStringList {});
    // Posted events are run before each staleness check, so the check sees any update queued by
    // the click or the edit.
    QCoreApplication::processEvents();
    const QWidget *shown = control<QWidget>(window, qPrintable(figure));
    QVERIFY(!textOf(shown).isEmpty());
    QVERIFY(!desktop::StaleFigures::isStale(shown));

    control<QLineEdit>(trof1, "Text3")->setText(mass);
    // An input of trof1 changed is no new needs yet.
    QCoreApplication::processEvents();
    QVERIFY(!desktop::StaleFigures::isStale(shown));
    click(trof1, "Command1");
    QCoreApplication::processEvents();
    QCOMPARE(desktop::StaleFigures::isStale(shown), stale);

    // Computed again, the follow-up reads the needs as they are.
    QCOMPARE(messagesDuring([window] { click(window, "Command1"); }), QStringList {});
    QCoreApplication::processEvents();
    QVERIFY(!desktop::StaleFigures::isStale(shown));
}

// Choosing the kind of nutrition leaves the needs current: they are not computed from it.
void TestNutritionWindows::kindOfNutritionIsNoInputOfTheNeeds()
{
    Trof1 *trof1 = openTrof1WithWorkedExample();
    click(trof1, "Command1");
    QCoreApplication::processEvents();
    const QWidget *energy = control<QWidget>(trof1, "Label11");
    QVERIFY(!desktop::StaleFigures::isStale(energy));
    for (const char *kind : { "Option1", "Option2", "Option3" }) {
        click(trof1, kind);
        QCoreApplication::processEvents();
        QVERIFY2(!desktop::StaleFigures::isStale(energy), kind);
    }
    // An input of the needs does turn them stale.
    control<QLineEdit>(trof1, "Text3")->setText(QStringLiteral("90"));
    QCoreApplication::processEvents();
    QVERIFY(desktop::StaleFigures::isStale(energy));
}

QTEST_MAIN(TestNutritionWindows)
#include "test_nutrition_windows.moc"
