/*
 * Drives the APACHE II and SOFA windows through their Glasgow windows and checks what each way of
 * closing a Glasgow window hands back to the window that opened it. Each test opens a scoring
 * window, opens its Glasgow window through that window's button and clicks four options that bring
 * the total to 9. It then closes the Glasgow window by Escape, by its close box or by its closing
 * button. Finally it reads the opener's list or label for the handed-back total, and checks where
 * the focus went. cleanup runs after every test so that each test starts with no windows left
 * over.
 */
#include "scores/apach.h"
#include "scores/gsc.h"
#include "scores/sofa.h"
#include "shell/single_window.h"
#include "test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using test_support::control;
using test_support::openWindow;

namespace
{

// Looks the button up in the window by the name given and presses it with the left mouse button.
void click(QWidget *window, const char *button)
{
    QTest::mouseClick(control<QAbstractButton>(window, button), Qt::LeftButton);
}

// Opens the Glasgow window of `opener` by its "GSC" button and chooses a total of 9.
QWidget *glasgowWithNine(QWidget *opener, const char *gscButton, const QString &glasgowName)
{
    click(opener, gscButton);
    QWidget *glasgow = openWindow(glasgowName);
    // A Glasgow window that did not open gives null, so the caller's QVERIFY fails instead of
    // clicking into nothing.
    if (!glasgow)
        return nullptr;
    // The escape test confirms that these four clicks show a total of 9 in Label2.
    for (const char *option : { "Option3", "Option8", "Option13", "Option12" })
        click(glasgow, option);
    return glasgow;
}

void closeAndDelete(QWidget *window)
{
    window->close();
    // Delivers posted deferred deletes at once, so a window that schedules its deletion on closing
    // is destroyed before the next step rather than at a later turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestGlasgowHandBack : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void escapeHandsTheScoreToApache();
    void closeBoxHandsNothingBack();
    void closingButtonHandsTheScoreToSofa();
    void openerClosedTakesNothing_data();
    void openerClosedTakesNothing();
};

void TestGlasgowHandBack::cleanup()
{
    // Runs after each test function; deleting the closed windows keeps a window from one test from
    // being found by openWindow in the next.
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestGlasgowHandBack::escapeHandsTheScoreToApache()
{
    QWidget *apach = openSingleWindow<Apach>();
    QVERIFY(test_support::showActive(apach));
    QWidget *gscap = glasgowWithNine(apach, "Command3", "gscap");
    QVERIFY(gscap);
    QCOMPARE(control<QLabel>(gscap, "Label2")->text(), QStringLiteral("9"));
    QVERIFY(test_support::showActive(gscap));

    // The Glasgow window must be active for the key click to reach it, which is why showActive is
    // verified first.
    QTest::keyClick(gscap, Qt::Key_Escape);
    // QTRY_VERIFY polls until the window is gone, because closing by Escape need not finish within
    // the key click.
    QTRY_VERIFY(!openWindow("gscap"));
    auto *comaList = control<QComboBox>(apach, "gsc");
    QCOMPARE(comaList->currentText(), QStringLiteral("9"));
    // Focus moves to the list that took the score, possibly through queued events, so the check
    // retries until the timeout.
    QTRY_COMPARE(QApplication::focusWidget(), comaList);
    // Nothing is scored before "с&читать".
    QCOMPARE(control<QLabel>(apach, "Label20")->text(), QStringLiteral("Вас"));
}

void TestGlasgowHandBack::closeBoxHandsNothingBack()
{
    QWidget *apach = openSingleWindow<Apach>();
    QVERIFY(test_support::showActive(apach));
    QWidget *gscap = glasgowWithNine(apach, "Command3", "gscap");
    QVERIFY(gscap);

    // Closing by the close box hands nothing back, so the list keeps its starting text of 15
    // rather than taking 9.
    gscap->close();
    QCOMPARE(control<QComboBox>(apach, "gsc")->currentText(), QStringLiteral("15"));
}

void TestGlasgowHandBack::closingButtonHandsTheScoreToSofa()
{
    QWidget *sofa = openSingleWindow<Sofa>();
    QVERIFY(test_support::showActive(sofa));
    QWidget *gscsofa = glasgowWithNine(sofa, "Command2", "gscsofa");
    QVERIFY(gscsofa);

    click(gscsofa, "Command1");
    // Unlike Escape, the closing button has the window gone as soon as the click returns, so no
    // retry is needed.
    QVERIFY(!openWindow("gscsofa"));
    auto *label8 = control<QLabel>(sofa, "Label8");
    QCOMPARE(label8->text(), QStringLiteral("9"));
    // The label carries a handedBack property set when its text came from the Glasgow window.
    QCOMPARE(label8->property("handedBack").toBool(), true);
    auto *comaList = control<QComboBox>(sofa, "Combo5");
    QTRY_COMPARE(QApplication::focusWidget(), comaList);
    // The list the user has not touched takes the range that holds the score, and the row
    // scores it at once.
    QCOMPARE(comaList->currentText(), QStringLiteral("6-9"));
    QCOMPARE(control<QLabel>(sofa, "Label13")->text(), QStringLiteral("3"));
    QCOMPARE(control<QLabel>(sofa, "Label16")->text(), QStringLiteral("3"));
}

void TestGlasgowHandBack::openerClosedTakesNothing_data()
{
    QTest::addColumn<bool>("fromApache");
    QTest::newRow("gscap after APACHE II closed") << true;
    QTest::newRow("gscsofa after SOFA closed") << false;
}

void TestGlasgowHandBack::openerClosedTakesNothing()
{
    QFETCH(bool, fromApache);

    // The static_cast gives both arms of the conditional the common type QWidget *.
    QWidget *opener = fromApache ? static_cast<QWidget *>(openSingleWindow<Apach>()) : openSingleWindow<Sofa>();
    QWidget *glasgow = glasgowWithNine(opener, fromApache ? "Command3" : "Command2", fromApache ? "gscap" : "gscsofa");
    QVERIFY(glasgow);
    // The opener is destroyed while its Glasgow window stays open.
    closeAndDelete(opener);
    // A new window of the same kind is no opener of the Glasgow window.
    QWidget *reopened = fromApache ? static_cast<QWidget *>(openSingleWindow<Apach>()) : openSingleWindow<Sofa>();

    click(glasgow, "Command1");
    // The closing button still hides the Glasgow window even when it has no opener to hand to.
    QVERIFY(!glasgow->isVisible());
    // The new window keeps its starting values: 15 in the APACHE II list and an empty Label8 in
    // SOFA.
    if (fromApache)
        QCOMPARE(control<QComboBox>(reopened, "gsc")->currentText(), QStringLiteral("15"));
    else
        QCOMPARE(control<QLabel>(reopened, "Label8")->text(), QString());
}

QTEST_MAIN(TestGlasgowHandBack)
#include "test_glasgow_hand_back.moc"
