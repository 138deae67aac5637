/*
 * Checks how values from helpers reach the list beside them in the APACHE II and SOFA windows. The
 * helpers are input boxes opened by a button, or the SOFA Glasgow window. When the doctor has not
 * picked in a list, the helper's value picks the item that holds it. When the doctor has picked,
 * the item stays and the list's line edit shows a hint naming the value. Each test then reads the
 * score label, after a computation in APACHE II. It also checks that writing a value again marks a
 * computed score stale only when the value changed.
 */
#include "scores/apach.h"
#include "scores/sofa.h"
#include "shell/single_window.h"
#include "test_support.h"

#include "desktop/plausibility_hint.h"
#include "desktop/stale_figures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using test_support::control;
using test_support::openWindow;

namespace
{

// The value follows this prefix with a decimal comma, as in "63,33333".
const QString outside = QStringLiteral("Выбранный интервал не содержит рассчитанное значение ");

void click(QWidget *window, const QString &button)
{
    // Object names here are plain ASCII, so converting them to Latin-1 keeps them intact.
    QTest::mouseClick(control<QAbstractButton>(window, button.toLatin1().constData()), Qt::LeftButton);
}

// A pick with the mouse: the item becomes the list's text and the list raises its pick event.
void pick(QWidget *window, const QString &list, const QString &item)
{
    auto *combo = control<QComboBox>(window, list.toLatin1().constData());
    const int index = combo->findText(item);
    QVERIFY2(index >= 0, qPrintable(item));
    // In Qt, setCurrentIndex alone does not emit activated, which is raised only by user
    // interaction, so the signal is emitted by hand to stand for a mouse pick.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Presses BUTTON and types ANSWERS, one into each input box it opens.
void answering(QWidget *window, const QString &button, QStringList answers)
{
    // The click does not return while a modal input box runs its own event loop, but timer
    // timeouts still fire in that loop, so the typist answers each box from inside it.
    QTimer typist;
    typist.setInterval(5);
    QObject::connect(&typist, &QTimer::timeout, &typist, [&answers] {
        auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        // If no box is up yet, or no answer is left, the typist waits for the next tick.
        if (!box || answers.isEmpty())
            return;
        // takeFirst hands the answers out in order, one per box, so the first box gets the first
        // answer.
        box->setTextValue(answers.takeFirst());
        box->accept();
    });
    // The timer must be running before the click, since the click blocks until the boxes are
    // closed; it stops when typist goes out of scope at return.
    typist.start();
    click(window, button);
}

// Opens the window's Glasgow window by "GSC", chooses OPTIONS and closes it by "закрыть".
void handingBack(QWidget *window, const QString &glasgowName, const QStringList &options)
{
    click(window, QStringLiteral("Command2"));
    QWidget *glasgow = openWindow(glasgowName);
    QVERIFY(glasgow);
    for (const QString &option : options)
        click(glasgow, option);
    // Command1 is the closing button, the one way of closing that hands the total back.
    click(glasgow, QStringLiteral("Command1"));
}

QString hintOf(QWidget *window, const QString &list)
{
    // QComboBox::lineEdit is null for a list that is not editable, so every list checked here must
    // be editable.
    return desktop::shownHint(control<QComboBox>(window, list.toLatin1().constData())->lineEdit());
}

} // namespace

class TestHelperValues : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void valueAndItsList_data();
    void valueAndItsList();
    void scoreGoesStaleWithTheHelpersValue_data();
    void scoreGoesStaleWithTheHelpersValue();
};

void TestHelperValues::cleanup()
{
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestHelperValues::valueAndItsList_data()
{
    QTest::addColumn<bool>("apache");
    QTest::addColumn<QString>("doctorsPick"); // "list=item", or nothing picked
    QTest::addColumn<QString>("helper"); // a button asking for ANSWERS, or "GSC" choosing them
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("listText");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("points"); // "label=text" after the score is computed
    // Both answers give a mean of (100 + 2 × 45) / 3 = 63.33, which falls in 50-69.
    const QStringList mean63 { "100", "45" };
    const QStringList difference216 { "0.5", "100", "40" };
    const QStringList glasgow9 { "Option3", "Option8", "Option13", "Option12" };
    const QStringList glasgow13 { "Option2", "Option12" };

    // The untouched list picks 50-69, shows no hint, and the computation scores 2.
    QTest::newRow("APACHE II САД, list untouched: picked, scored") << true << ""
                                                                   << "Command1" << mean63 << "srad"
                                                                   << "50-69"
                                                                   << ""
                                                                   << "Label20=2";
    // The doctor's 70-109 stays, the hint names 63,33333, and the row scores 0.
    QTest::newRow("APACHE II САД, list picked: unchanged, sign") << true << "srad=70-109"
                                                                 << "Command1" << mean63 << "srad"
                                                                 << "70-109" << outside + "63,33333"
                                                                 << "Label20=0";
    QTest::newRow("APACHE II САД, the pick holds it: no sign") << true << "srad=50-69"
                                                               << "Command1" << mean63 << "srad"
                                                               << "50-69"
                                                               << ""
                                                               << "Label20=2";
    // The doctor's pick is in fiif, a different list, so aao2 still counts as untouched.
    QTest::newRow("APACHE II (A-a), list untouched: picked, scored") << true << "fiif=>=0.5"
                                                                     << "Command2" << difference216 << "aao2"
                                                                     << "200-349"
                                                                     << ""
                                                                     << "Label20=2";
    QTest::newRow("APACHE II (A-a), list picked: unchanged, sign") << true << "aao2=<200"
                                                                   << "Command2" << difference216 << "aao2"
                                                                   << "<200" << outside + "216,5"
                                                                   << "Label20=0";
    // Combo4 keeps >=70 although the doctor never picked in it, and it shows the hint.
    QTest::newRow("SOFA САД, outranked by a drug: sign only") << false << ""
                                                              << "Command1" << mean63 << "Combo4"
                                                              << ">=70" << outside + "63,33333"
                                                              << "Label12=0";
    QTest::newRow("SOFA Glasgow 9, list untouched: picked, scored at once") << false << ""
                                                                            << "GSC" << glasgow9 << "Combo5"
                                                                            << "6-9"
                                                                            << ""
                                                                            << "Label13=3";
    QTest::newRow("SOFA Glasgow 13, list untouched: picked, scored at once") << false << ""
                                                                             << "GSC" << glasgow13 << "Combo5"
                                                                             << "13-14"
                                                                             << ""
                                                                             << "Label13=1";
    QTest::newRow("SOFA Glasgow 9, list picked: unchanged, sign") << false << "Combo5=13-14"
                                                                  << "GSC" << glasgow9 << "Combo5"
                                                                  << "13-14" << outside + "9"
                                                                  << "Label13=1";
    // No option is chosen, so 15 is handed back; the starting text 15 already holds it, and the
    // score is 0.
    QTest::newRow("SOFA Glasgow 15, starting text holds it") << false << ""
                                                             << "GSC" << QStringList() << "Combo5"
                                                             << "15"
                                                             << ""
                                                             << "Label13=0";
}

// A helper's value picks the item that holds it in a list the doctor has not touched; a list
// the doctor has picked in keeps its item and warns while it does not hold the value.
void TestHelperValues::valueAndItsList()
{
    QFETCH(bool, apache);
    QFETCH(QString, doctorsPick);
    QFETCH(QString, helper);
    QFETCH(QStringList, answers);
    QFETCH(QString, list);
    QFETCH(QString, listText);
    QFETCH(QString, hint);
    QFETCH(QString, points);

    QWidget *window = apache ? static_cast<QWidget *>(openSingleWindow<Apach>()) : openSingleWindow<Sofa>();
    QVERIFY(test_support::showActive(window));
    if (!doctorsPick.isEmpty()) {
        // The split is at the first '=', so "fiif=>=0.5" gives the list "fiif" and the item
        // ">=0.5".
        const qsizetype at = doctorsPick.indexOf(u'=');
        pick(window, doctorsPick.left(at), doctorsPick.mid(at + 1));
    }
    // For "GSC" the answers are the Glasgow options to click rather than texts to type.
    if (helper == u"GSC")
        handingBack(window, QStringLiteral("gscsofa"), answers);
    else
        answering(window, helper, answers);

    QCOMPARE(test_support::textOf(control<QComboBox>(window, list.toLatin1().constData())), listText);
    QCOMPARE(hintOf(window, list), hint);
    // APACHE II scores at its next computation, SOFA at once.
    if (apache)
        click(window, QStringLiteral("Command4"));
    const qsizetype at = points.indexOf(u'=');
    QCOMPARE(test_support::textOf(control<QLabel>(window, points.left(at).toLatin1().constData())), points.mid(at + 1));

    // The doctor's pick afterwards is the doctor's: a value written again leaves it.
    if (!apache || helper != u"Command1")
        return;
    // A doctor's pick made after the helper wrote its value makes the list the doctor's, so
    // writing the same value again leaves >=160 in place and keeps the hint.
    pick(window, list, QStringLiteral(">=160"));
    answering(window, helper, answers);
    QCOMPARE(test_support::textOf(control<QComboBox>(window, "srad")), QStringLiteral(">=160"));
    QCOMPARE(hintOf(window, list), outside + "63,33333");
}

void TestHelperValues::scoreGoesStaleWithTheHelpersValue_data()
{
    QTest::addColumn<QStringList>("again");
    QTest::addColumn<bool>("stale");
    // The same answers give the same mean of 63,33, while 120 and 80 give (120 + 160) / 3 = 93,33,
    // a value that differs from the one scored.
    QTest::newRow("the same value") << QStringList { "100", "45" } << false;
    QTest::newRow("another value") << QStringList { "120", "80" } << true;
}

// The doctor's own pick in the mean-pressure row, scored beside the helper's value: the value
// written again makes the score stale only when it differs from the one scored.
void TestHelperValues::scoreGoesStaleWithTheHelpersValue()
{
    QFETCH(QStringList, again);
    QFETCH(bool, stale);

    QWidget *window = openSingleWindow<Apach>();
    QVERIFY(test_support::showActive(window));
    // Picking 50-69 first makes the list the doctor's, so the helper's value only sits beside it.
    pick(window, QStringLiteral("srad"), QStringLiteral("50-69"));
    answering(window, QStringLiteral("Command1"), { "100", "45" });
    click(window, QStringLiteral("Command4"));
    auto *score = control<QLabel>(window, "Label20");
    QCOMPARE(score->text(), QStringLiteral("2"));
    QVERIFY(!desktop::StaleFigures::isStale(score));

    answering(window, QStringLiteral("Command1"), again);
    // Lets events posted by the second answer run before staleness is read.
    QCoreApplication::processEvents();
    QCOMPARE(desktop::StaleFigures::isStale(score), stale);
    // Whether the score goes stale or not, the doctor's item stays.
    QCOMPARE(test_support::textOf(control<QComboBox>(window, "srad")), QStringLiteral("50-69"));
}

QTEST_MAIN(TestHelperValues)
#include "test_helper_values.moc"
