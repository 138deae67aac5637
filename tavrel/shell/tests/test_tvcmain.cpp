#include "fluid_therapy/infus0frm.h"
#include "shell/single_window.h"
#include "shell/tvcmain.h"
#include "test_support.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <algorithm>

class TestTvcMain : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void menuBar();
    void windowIsOpenedOnceAndBroughtBack();
    void reopenedWindowShowsStartingTexts();
    void closingMainWindowKeepsCalculators();
    void pictureCoversClientArea();
};

// Closed windows delete themselves later; let each test leave none behind.
void TestTvcMain::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestTvcMain::menuBar()
{
    TvcMain window;
    QCOMPARE(window.objectName(), QStringLiteral("tvcmain"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Tavrel_v3"));

    QStringList menus;
    QStringList items;
    for (QAction *menuAction : window.menuBar()->actions()) {
        menus << menuAction->menu()->objectName() + u' ' + menuAction->text();
        for (QAction *item : menuAction->menu()->actions())
            items << item->objectName() + u' ' + item->text() + u' ' + item->shortcut().toString();
    }
    QCOMPARE(menus,
        (QStringList {
            "mnuInfuz &Инфузия", "mnuTrof &Питание", "mnuDoza &Дозы", "mnuScale &Шкалы", "mnuQuit &Выход" }));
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
            "mnuExit &До свидания F9",
            "mnuAbout &Официальное сообщение ",
        }));
    // The hot keys belong to the main window alone.
    for (QAction *item : window.findChildren<QAction *>())
        QCOMPARE(item->shortcutContext(), Qt::WindowShortcut);
}

void TestTvcMain::windowIsOpenedOnceAndBroughtBack()
{
    Infus0Frm *first = openSingleWindow<Infus0Frm>();
    TestSupport::setTextOf(TestSupport::controlOf(first, QStringLiteral("Text1")), QStringLiteral("40"));
    Infus0Frm *second = openSingleWindow<Infus0Frm>();
    QCOMPARE(second, first);
    QCOMPARE(TestSupport::textOf(TestSupport::controlOf(second, QStringLiteral("Text1"))), QStringLiteral("40"));
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.cbegin(), windows.cend(),
                 [](QWidget *w) { return w->objectName() == QStringLiteral("infus0frm") && w->isVisible(); }),
        1);
    first->close();
}

void TestTvcMain::reopenedWindowShowsStartingTexts()
{
    Infus0Frm *window = openSingleWindow<Infus0Frm>();
    TestSupport::setTextOf(TestSupport::controlOf(window, QStringLiteral("Text2")), QStringLiteral("70"));
    TestSupport::setTextOf(TestSupport::controlOf(window, QStringLiteral("Combo4")), QStringLiteral("12"));
    QPointer<Infus0Frm> closed = window;
    window->close();

    Infus0Frm *reopened = openSingleWindow<Infus0Frm>();
    const auto shown = [reopened](const char *control) {
        return TestSupport::textOf(TestSupport::controlOf(reopened, QString::fromLatin1(control)));
    };
    QCOMPARE(shown("Text2"), QString());
    QCOMPARE(shown("Combo1"), QStringLiteral("37"));
    QCOMPARE(shown("Combo2"), QStringLiteral("Вентиляция легких"));
    QCOMPARE(shown("Combo4"), QStringLiteral("24"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed.isNull());
    reopened->close();
}

void TestTvcMain::closingMainWindowKeepsCalculators()
{
    TvcMain main;
    QVERIFY(TestSupport::showActive(&main));
    Infus0Frm *calculator = openSingleWindow<Infus0Frm>();
    QPointer<Infus0Frm> guard = calculator;
    main.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard);
    QVERIFY(calculator->isVisible());
    calculator->close();
}

void TestTvcMain::pictureCoversClientArea()
{
    TvcMain window;
    QVERIFY(TestSupport::showActive(&window));
    const QWidget *picture = TestSupport::control(&window, "Image1");
    const int menuHeight = window.menuBar()->height();
    QCOMPARE(QRect(picture->mapTo(&window, QPoint()), picture->size()),
        QRect(0, menuHeight, window.width(), window.height() - menuHeight));
}

QTEST_MAIN(TestTvcMain)
#include "test_tvcmain.moc"
