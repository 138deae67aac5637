#include "nutrition/epit.h"
#include "nutrition/pep.h"
#include "nutrition/trof1.h"
#include "shell/single_window.h"
#include "test_support.h"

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
};

void TestNutritionWindows::cleanup()
{
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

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

QTEST_MAIN(TestNutritionWindows)
#include "test_nutrition_windows.moc"
