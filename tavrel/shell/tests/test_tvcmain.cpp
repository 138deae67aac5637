/*
 * Qt Test cases for the main window TvcMain and the calculator windows it opens, driven through
 * real menus, keys, clicks and message boxes. Each case builds its own TvcMain on the stack, opens
 * calculators through openSingleWindow, and waits with QTRY_ macros for the window system to
 * change the active window. The helpers in the unnamed namespaces find the active calculator,
 * close every other top-level window, answer message boxes while an action runs, and make list
 * picks as a mouse would. Calculators outlive the stack main window, so each case closes them
 * itself, and cleanup then deletes them.
 */
#include "fluid_therapy/infus0frm.h"
#include "fluid_therapy/infus1frm.h"
#include "nutrition/epit.h"
#include "patients/windows/program_launch.h"
#include "scores/apach.h"
#include "shell/single_window.h"
#include "shell/tvcmain.h"
#include "test_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

// Lets a std::function that opens a window be a QTest data column, so each row of the Esc test
// opens its own window kind.
Q_DECLARE_METATYPE(std::function<QWidget *()>)

class TestTvcMain : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this after every test function and after every data row.
    void cleanup();
    void menuBar();
    void hotKeyWorksFromCalculator_data();
    void hotKeyWorksFromCalculator();
    void clickOnHotKeyBox_data();
    void clickOnHotKeyBox();
    void clickOnExitBoxClosesEveryWindow();
    void escapeClosesTheOpenDropDownOnly_data();
    void escapeClosesTheOpenDropDownOnly();
    void windowIsOpenedOnceAndBroughtBack();
    void reopenedWindowShowsStartingTexts();
    void closingMainWindowKeepsCalculators();
    void endingAsksWhileInputsAreTyped_data();
    void endingAsksWhileInputsAreTyped();
    void pictureCoversClientArea();
    void menuStartsOtherPrograms_data();
    void menuStartsOtherPrograms();
};

// Closed windows delete themselves later; let each test leave none behind.
void TestTvcMain::cleanup()
{
    // Runs the pending deleteLater requests now, so a window closed by one test is really
    // destroyed before the next test opens windows of its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestTvcMain::menuBar()
{
    TvcMain window;
    QCOMPARE(window.objectName(), QStringLiteral("tvcmain"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Tavrel_v3"));

    QStringList menus;
    QStringList items;
    // Every top-level action is expected to carry a submenu; menu() is used unchecked here.
    for (QAction *menuAction : window.menuBar()->actions()) {
        // Each entry reads "objectName text"; an item without a shortcut ends in one space, and
        // the separator, with no name, text or shortcut, gives "  ".
        menus << menuAction->menu()->objectName() + u' ' + menuAction->text();
        for (QAction *item : menuAction->menu()->actions())
            items << item->objectName() + u' ' + item->text() + u' ' + item->shortcut().toString();
    }
    // QStringList comparison checks order too, so the menus and items must appear exactly in this
    // sequence.
    QCOMPARE(menus,
        (QStringList { "mnuInfuz &Инфузия", "mnuTrof &Питание", "mnuDoza &Дозы", "mnuScale &Шкалы",
            "mnuPatients Па&циент", "mnuQuit &Выход" }));
    QCOMPARE(items,
        (QStringList {
            "mnuInfuzfree &Без учета предыдущего гидробаланса ",
            "mnuInfuzwith &С учетом предыдущего гидробаланса ",
            "mnuHbal &Подсчет гидробаланса F1",
            "mnuOper Во время опе&рации ",
            "mnuHemorr &Возмещение острой кровопотери ",
            "mnuNutr &Расчет параметров нутритивной поддержки F2",
            "mnuKalDoz Кальк&улятор доз Ctrl+F3",
            "mnuDof До&фамин F3",
            "mnuApach &АРАСН-2 F4",
            "mnuSofa S&ОFA F5",
            "mnuGsc &Глазго F6",
            "mnuPatient &Пациент Ctrl+P",
            "mnuJournal &Журнал расчетов Ctrl+J",
            "mnuTrends &Динамика Ctrl+D",
            "  ", // the separator
            "mnuFluids &Гиповолемия (fluids) ",
            "mnuCardioAssess &Адаптация кровообращения (cardio_assess) ",
            "mnuExit &До свидания F9",
            "mnuAbout &Официальное сообщение ",
        }));
}

namespace
{

// The object name of the one window besides `main` that is open and active, or an empty text.
QString activeCalculator(const TvcMain &main)
{
    // Empty both when no window is active and while main itself is still active, so QTRY_COMPARE
    // keeps polling until a calculator has come to the front.
    QWidget *active = QApplication::activeWindow();
    return active && active != &main ? active->objectName() : QString();
}

void closeCalculators(const TvcMain &main)
{
    // Closes hidden top-level widgets too; deletion is left to the deferred-delete pass in
    // cleanup.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != &main)
            window->close();
    }
}

} // namespace

void TestTvcMain::hotKeyWorksFromCalculator_data()
{
    // Key and modifiers travel together and are split again when the key is sent.
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<QString>("opens");
    QTest::newRow("F1 water balance") << QKeyCombination(Qt::Key_F1) << QStringLiteral("hbalans");
    QTest::newRow("F2 nutrition") << QKeyCombination(Qt::Key_F2) << QStringLiteral("trof1");
    QTest::newRow("F3 dopamine") << QKeyCombination(Qt::Key_F3) << QStringLiteral("Form2");
    QTest::newRow("Ctrl+F3 doses") << QKeyCombination(Qt::ControlModifier, Qt::Key_F3) << QStringLiteral("doza");
    QTest::newRow("F4 APACHE II") << QKeyCombination(Qt::Key_F4) << QStringLiteral("apach");
    QTest::newRow("F5 SOFA") << QKeyCombination(Qt::Key_F5) << QStringLiteral("sofa");
    QTest::newRow("F6 Glasgow") << QKeyCombination(Qt::Key_F6) << QStringLiteral("gsc");
}

// The calculators cover the main window, so its hot keys work from whichever window is in front.
void TestTvcMain::hotKeyWorksFromCalculator()
{
    QFETCH(QKeyCombination, key);
    QFETCH(QString, opens);
    TvcMain main;
    QVERIFY(test_support::showActive(&main));
    // The calculator is put in front, so the key reaches it and not the main window.
    Infus0Frm *calculator = openSingleWindow<Infus0Frm>();
    QVERIFY(QTest::qWaitForWindowActive(calculator));
    // Sent to the calculator's QWindow, so the key is routed as keyboard input arriving at that
    // window.
    QTest::keyClick(calculator->windowHandle(), key.key(), key.keyboardModifiers());
    // Activation happens asynchronously; QTRY_COMPARE retries while processing events until its
    // timeout.
    QTRY_COMPARE(activeCalculator(main), opens);
    // The calculators are not owned by the stack main window, so without this they would stay open
    // into the next row.
    closeCalculators(main);
}

void TestTvcMain::clickOnHotKeyBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("opens");
    // Columns: the object name of the clickable label on the main window and the object name of
    // the window it must activate.
    QTest::newRow("баланс F1") << QStringLiteral("Label3") << QStringLiteral("hbalans");
    QTest::newRow("питание F2") << QStringLiteral("Label4") << QStringLiteral("trof1");
    QTest::newRow("дофамин F3") << QStringLiteral("Label5") << QStringLiteral("Form2");
    QTest::newRow("APACH-II F4") << QStringLiteral("Label6") << QStringLiteral("apach");
}

void TestTvcMain::clickOnHotKeyBox()
{
    QFETCH(QString, box);
    QFETCH(QString, opens);
    TvcMain main;
    QVERIFY(test_support::showActive(&main));
    // control takes a const char *, hence toLatin1; QTest clicks at the widget's centre.
    QTest::mouseClick(test_support::control(&main, box.toLatin1().constData()), Qt::LeftButton);
    QTRY_COMPARE(activeCalculator(main), opens);
    closeCalculators(main);
}

void TestTvcMain::clickOnExitBoxClosesEveryWindow()
{
    TvcMain main;
    QVERIFY(test_support::showActive(&main));
    QPointer<Infus0Frm> calculator = openSingleWindow<Infus0Frm>();
    QTest::mouseClick(test_support::control(&main, "Label7"), Qt::LeftButton);
    QVERIFY(!main.isVisible());
    QVERIFY(!calculator || !calculator->isVisible());
}

using CalculatorMaker = std::function<QWidget *()>;

void TestTvcMain::escapeClosesTheOpenDropDownOnly_data()
{
    QTest::addColumn<CalculatorMaker>("open");
    QTest::addColumn<QString>("list");
    // The window is opened only when the row runs, not while the data table is built.
    QTest::newRow("infus1frm") << CalculatorMaker([] { return openSingleWindow<Infus1Frm>(); })
                               << QStringLiteral("Combo1");
    QTest::newRow("epit") << CalculatorMaker([] { return openSingleWindow<Epit>(); }) << QStringLiteral("Combo1");
}

// Esc in an open drop-down closes the drop-down, as everywhere; only then does it close the
// window, as its cancel button.
void TestTvcMain::escapeClosesTheOpenDropDownOnly()
{
    QFETCH(CalculatorMaker, open);
    QFETCH(QString, list);
    // The window deletes itself once closed.
    const QPointer<QWidget> calculator = open();
    QVERIFY(QTest::qWaitForWindowActive(calculator));
    const QList<QAbstractButton *> buttons = calculator->findChildren<QAbstractButton *>();
    // The cancel button is found by its Esc shortcut, not by its name.
    const auto cancel = std::find_if(buttons.cbegin(), buttons.cend(),
        [](const QAbstractButton *button) { return button->shortcut() == QKeySequence(Qt::Key_Escape); });
    QVERIFY(cancel != buttons.cend());
    auto *dropDown = test_support::control<QComboBox>(calculator, list.toLatin1().constData());
    dropDown->setFocus();
    // With the popup open and active, Esc belongs to the drop-down first.
    dropDown->showPopup();
    QTRY_VERIFY(QApplication::activePopupWidget());
    // Under X the window's shortcut may fire while its drop-down is open.
    QShortcutEvent escape(QKeySequence(Qt::Key_Escape), 0);
    QApplication::sendEvent(*cancel, &escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // The button's shortcut presses it for a moment before it clicks.
    QVERIFY(!(*cancel)->isDown());
    QVERIFY(calculator->isVisible());
    // After the popup closes the window is activated again, so the second Esc reaches it as a
    // plain key press.
    calculator->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), calculator.data());
    // No popup is open now, so Esc must close the whole window through its cancel button.
    QTest::keyClick(dropDown, Qt::Key_Escape);
    QTRY_VERIFY(!calculator || !calculator->isVisible());
}

void TestTvcMain::windowIsOpenedOnceAndBroughtBack()
{
    // No TvcMain here: openSingleWindow works without a main window.
    Infus0Frm *first = openSingleWindow<Infus0Frm>();
    test_support::setTextOf(test_support::controlOf(first, QStringLiteral("Text1")), QStringLiteral("40"));
    Infus0Frm *second = openSingleWindow<Infus0Frm>();
    // A second request returns the same object, and the text typed into it survives.
    QCOMPARE(second, first);
    QCOMPARE(test_support::textOf(test_support::controlOf(second, QStringLiteral("Text1"))), QStringLiteral("40"));
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Exactly one visible top-level window of that name may exist.
    QCOMPARE(std::count_if(windows.cbegin(), windows.cend(),
                 [](QWidget *w) { return w->objectName() == QStringLiteral("infus0frm") && w->isVisible(); }),
        1);
    first->close();
}

void TestTvcMain::reopenedWindowShowsStartingTexts()
{
    Infus0Frm *window = openSingleWindow<Infus0Frm>();
    test_support::setTextOf(test_support::controlOf(window, QStringLiteral("Text2")), QStringLiteral("70"));
    test_support::setTextOf(test_support::controlOf(window, QStringLiteral("Combo4")), QStringLiteral("12"));
    // Records whether the closed window is later destroyed.
    QPointer<Infus0Frm> closed = window;
    window->close();

    // A window opened after a close must show its starting values: Text2 empty and Combo4 back to
    // "24" after "12" was typed.
    Infus0Frm *reopened = openSingleWindow<Infus0Frm>();
    const auto shown = [reopened](const char *control) {
        return test_support::textOf(test_support::controlOf(reopened, QString::fromLatin1(control)));
    };
    QCOMPARE(shown("Text2"), QString());
    QCOMPARE(shown("Combo1"), QStringLiteral("37"));
    QCOMPARE(shown("Combo2"), QStringLiteral("Вентиляция легких"));
    QCOMPARE(shown("Combo4"), QStringLiteral("24"));
    // Once deferred deletes run, the old window must be gone, so the reopened window is a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed.isNull());
    reopened->close();
}

void TestTvcMain::closingMainWindowKeepsCalculators()
{
    TvcMain main;
    QVERIFY(test_support::showActive(&main));
    Infus0Frm *calculator = openSingleWindow<Infus0Frm>();
    QPointer<Infus0Frm> guard = calculator;
    // Typed inputs stay with their window: the program does not end, and asks nothing.
    test_support::control<QLineEdit>(calculator, "Text2")->setText(QStringLiteral("70"));
    // An empty list means no message box was shown while the main window closed.
    QCOMPARE(test_support::messagesDuring([&main] { main.close(); }), QStringList());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard);
    QVERIFY(calculator->isVisible());
    QCOMPARE(test_support::control<QLineEdit>(calculator, "Text2")->text(), QStringLiteral("70"));
    // The hot keys go on working from the calculators.
    calculator->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(calculator));
    // F1 still opens the water-balance window although the main window is closed.
    QTest::keyClick(calculator->windowHandle(), Qt::Key_F1);
    QTRY_COMPARE(activeCalculator(main), QStringLiteral("hbalans"));
    closeCalculators(main);
}

void TestTvcMain::pictureCoversClientArea()
{
    TvcMain window;
    QVERIFY(test_support::showActive(&window));
    const QWidget *picture = test_support::control(&window, "Image1");
    const int menuHeight = window.menuBar()->height();
    // The picture must span the full width from under the menu bar to the bottom; for a 800x600
    // window with a 24-pixel menu bar that is QRect(0, 24, 800, 576).
    QCOMPARE(QRect(picture->mapTo(&window, QPoint()), picture->size()),
        QRect(0, menuHeight, window.width(), window.height() - menuHeight));
}

void TestTvcMain::menuStartsOtherPrograms_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("found"); // where the program is found; empty: nowhere
    QTest::addColumn<QString>("started"); // empty: nothing started
    QTest::newRow("fluids beside tavrel") << "mnuFluids"
                                          << "/opt/icu/bin/fluids"
                                          << "/opt/icu/bin/fluids";
    QTest::newRow("cardio_assess on PATH") << "mnuCardioAssess"
                                           << "/usr/bin/cardio_assess"
                                           << "/usr/bin/cardio_assess";
    // found is empty, so the path check and the name lookup both fail and nothing may start.
    QTest::newRow("fluids missing") << "mnuFluids" << QString() << QString();
}

void TestTvcMain::menuStartsOtherPrograms()
{
    QFETCH(QString, item);
    QFETCH(QString, found);
    QFETCH(QString, started);

    TvcMain window;
    QString startedProgram;
    // The second lambda says a path exists only if it equals found; the third returns found only
    // when it ends in "/name", so "cardio_assess" yields "/usr/bin/cardio_assess"; the fourth
    // records the program instead of starting it and reports success.
    window.setLauncher({
        QStringLiteral("/opt/icu/bin"),
        [&found](const QString &path) { return path == found; },
        [&found](const QString &name) { return found.endsWith(u'/' + name) ? found : QString(); },
        [&startedProgram](const QString &program, const QStringList &) {
            startedProgram = program;
            return true;
        },
    });
    auto *action = window.findChild<QAction *>(item);
    QVERIFY(action);
    // The action runs synchronously inside messagesDuring, which collects the texts of the boxes
    // shown meanwhile.
    const QStringList shown = test_support::messagesDuring([action] { action->trigger(); });
    QCOMPARE(startedProgram, started);
    // Exactly one message when nothing starts, none when a program starts.
    QCOMPARE(shown.size(), started.isEmpty() ? 1 : 0);
    // On failure QVERIFY2 prints the message that was actually shown.
    if (started.isEmpty())
        QVERIFY2(shown.first().contains(QStringLiteral("не найдена")), qPrintable(shown.first()));
}

namespace
{

// The texts of the boxes shown while ACTION runs, each answered by its button ANSWER.
QStringList boxesAnswered(const QString &answer, const std::function<void()> &action)
{
    QStringList seen;
    QTimer watcher;
    // A modal box runs its own event loop, so the timer fires inside it every 5 ms while action is
    // blocked.
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, &watcher, [&seen, &answer] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        QStringList captions;
        QAbstractButton *chosen = nullptr;
        for (QAbstractButton *button : box->buttons()) {
            captions << button->text();
            if (button->text() == answer)
                chosen = button;
        }
        // Each box is recorded as "text captions-joined-by-slash default", e.g. "... Да/Нет Нет".
        seen << box->text() + u' ' + captions.join(u'/') + u' ' + box->defaultButton()->text();
        // An answer matching no button, such as an empty one, rejects the box as Esc would.
        chosen ? chosen->click() : box->reject();
    });
    watcher.start();
    action();
    return seen;
}

void pick(QComboBox *list, const QString &item)
{
    const int index = list->findText(item);
    list->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, the signal a user's pick sends, so it is
    // emitted by hand.
    emit list->activated(index);
}

} // namespace

void TestTvcMain::endingAsksWhileInputsAreTyped_data()
{
    QTest::addColumn<QStringList>("picks"); // items picked in APACHE II's temperature list
    QTest::addColumn<bool>("computed"); // "считать" pressed after them
    QTest::addColumn<QString>("how"); // the menu item, its key F9 or the yellow box
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("ended");

    // A temperature other than the list's starting item.
    const QStringList other { "38.5-38.9" };
    QTest::newRow("nothing typed") << QStringList() << false << "menu"
                                   << "Да" << false << true;
    QTest::newRow("typed, computed") << other << true << "menu"
                                     << "Да" << false << true;
    // Picking "36-38.4" again after another item leaves nothing pending, so no question comes.
    QTest::newRow("typed and put back") << QStringList { "38.5-38.9", "36-38.4" } << false << "menu"
                                        << "Да" << false << true;
    QTest::newRow("typed, by the menu, Да") << other << false << "menu"
                                            << "Да" << true << true;
    QTest::newRow("typed, by the menu, Нет") << other << false << "menu"
                                             << "Нет" << true << false;
    QTest::newRow("typed, by F9, Нет") << other << false << "F9"
                                       << "Нет" << true << false;
    QTest::newRow("typed, by the yellow box, Нет") << other << false << "box"
                                                   << "Нет" << true << false;
    // The empty answer matches no button, so the box is rejected and counted as "Нет".
    QTest::newRow("typed, box closed by Esc") << other << false << "menu"
                                              << "" << true << false;
}

// "До свидания" asks first while a calculator holds inputs no computation has read; "Нет"
// keeps every window as it was.
void TestTvcMain::endingAsksWhileInputsAreTyped()
{
    QFETCH(QStringList, picks);
    QFETCH(bool, computed);
    QFETCH(QString, how);
    QFETCH(QString, answer);
    QFETCH(bool, asked);
    QFETCH(bool, ended);

    TvcMain main;
    QVERIFY(test_support::showActive(&main));
    QPointer<Apach> apach = openSingleWindow<Apach>();
    QVERIFY(test_support::showActive(apach));
    auto *temperature = test_support::control<QComboBox>(apach, "temp");
    for (const QString &item : picks)
        pick(temperature, item);
    if (computed)
        test_support::control<QAbstractButton>(apach, "Command4")->click();
    // Lets the pick and click signals be handled before the ending starts.
    QCoreApplication::processEvents();

    const QStringList boxes = boxesAnswered(answer, [&] {
        if (how == u"menu") {
            main.findChild<QAction *>(QStringLiteral("mnuExit"))->trigger();
        } else if (how == u"F9") {
            // The F9 key goes to the main widget, which must be active to receive it.
            QVERIFY(test_support::showActive(&main));
            QTest::keyClick(&main, Qt::Key_F9);
        } else {
            QTest::mouseClick(test_support::control<QWidget>(&main, "Label7"), Qt::LeftButton);
        }
    });
    QCOMPARE(boxes,
        asked ? QStringList { QStringLiteral("Закрыть программу? Введенные данные будут потеряны. Да/Нет Нет") }
              : QStringList());
    QCOMPARE(main.isVisible(), !ended);
    QCOMPARE(apach && apach->isVisible(), !ended);
    // Reached only in rows that pick something, so picks.last() never sees an empty list.
    if (!ended)
        QCOMPARE(temperature->currentText(), picks.last());
    closeCalculators(main);
}

// Creates the QApplication and runs every private slot; the moc include is needed because the
// Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestTvcMain)
#include "test_tvcmain.moc"
