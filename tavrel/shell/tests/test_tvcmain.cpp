#include "fluid_therapy/infus0frm.h"
#include "shell/single_window.h"
#include "shell/tvcmain.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <algorithm>

class TestTvcMain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void menuBar();
    void windowIsOpenedOnceAndBroughtBack();
    void reopenedWindowShowsStartingTexts();
    void closingMainWindowKeepsCalculators();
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
    first->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("40"));
    Infus0Frm *second = openSingleWindow<Infus0Frm>();
    QCOMPARE(second, first);
    QCOMPARE(second->findChild<QLineEdit *>(QStringLiteral("Text1"))->text(), QStringLiteral("40"));
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.cbegin(), windows.cend(),
                 [](QWidget *w) { return w->objectName() == QStringLiteral("infus0frm") && w->isVisible(); }),
        1);
    first->close();
}

void TestTvcMain::reopenedWindowShowsStartingTexts()
{
    Infus0Frm *window = openSingleWindow<Infus0Frm>();
    window->findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(QStringLiteral("70"));
    window->findChild<QComboBox *>(QStringLiteral("Combo4"))->setEditText(QStringLiteral("12"));
    QPointer<Infus0Frm> closed = window;
    window->close();

    Infus0Frm *reopened = openSingleWindow<Infus0Frm>();
    QCOMPARE(reopened->findChild<QLineEdit *>(QStringLiteral("Text2"))->text(), QString());
    QCOMPARE(reopened->findChild<QComboBox *>(QStringLiteral("Combo1"))->currentText(), QStringLiteral("37"));
    QCOMPARE(
        reopened->findChild<QComboBox *>(QStringLiteral("Combo2"))->currentText(), QStringLiteral("Вентиляция легких"));
    QCOMPARE(reopened->findChild<QComboBox *>(QStringLiteral("Combo4"))->currentText(), QStringLiteral("24"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed.isNull());
    reopened->close();
}

void TestTvcMain::closingMainWindowKeepsCalculators()
{
    TvcMain main;
    main.show();
    Infus0Frm *calculator = openSingleWindow<Infus0Frm>();
    QPointer<Infus0Frm> guard = calculator;
    main.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard);
    QVERIFY(calculator->isVisible());
    calculator->close();
}

QTEST_MAIN(TestTvcMain)
#include "test_tvcmain.moc"
