#include "dosing/doza.h"
#include "dosing/form2.h"
#include "dosing/reference_window.h"
#include "shell/single_window.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

template <class Widget>
Widget *child(QWidget *window, const char *name)
{
    auto *widget = window->findChild<Widget *>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

QWidget *openWindow(const char *name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name) && window->isVisible())
            return window;
    }
    return nullptr;
}

// As a pick with the mouse: the item becomes the list's text and the pick event is raised.
void pick(QComboBox *list, const QString &item)
{
    const int index = list->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(index >= 0, qPrintable(item));
    list->setCurrentIndex(index);
    emit list->activated(index);
}

void closeAndForget(QWidget *window)
{
    QPointer<QWidget> guard(window);
    window->close();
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
};

void TestDosingWindows::cleanup()
{
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestDosingWindows::referencePagesOpenOncePerKey()
{
    ReferenceWindow *renal = openKeyedWindow<ReferenceWindow>(QStringLiteral("Form3"));
    ReferenceWindow *warning = openKeyedWindow<ReferenceWindow>(QStringLiteral("Form7"));
    QVERIFY(renal != warning);
    QCOMPARE(renal->objectName(), QStringLiteral("Form3"));
    QCOMPARE(renal->windowTitle(), QStringLiteral("Доза до 5 мкгр/кг/мин"));
    QCOMPARE(warning->objectName(), QStringLiteral("Form7"));
    QCOMPARE(warning->property("warning").toBool(), true);
    QCOMPARE(renal->property("warning").toBool(), false);

    QCOMPARE(openKeyedWindow<ReferenceWindow>(QStringLiteral("Form3")), renal);

    closeAndForget(renal);
    ReferenceWindow *reopened = openKeyedWindow<ReferenceWindow>(QStringLiteral("Form3"));
    QVERIFY(reopened->isVisible());
    QCOMPARE(reopened->objectName(), QStringLiteral("Form3"));
    QCOMPARE(openKeyedWindow<ReferenceWindow>(QStringLiteral("Form7")), warning);
}

void TestDosingWindows::dozaShowsTheInputsOfThePickedMode()
{
    Doza *doza = openSingleWindow<Doza>();
    auto *list = child<QComboBox>(doza, "Combo1");
    QCOMPARE(list->currentText(), QStringLiteral("Что необходимо вычислить?"));
    for (const char *input : {"Text1", "Text2", "Text3", "Text4"})
        QVERIFY2(!child<QLineEdit>(doza, input)->isVisible(), input);

    pick(list, QStringLiteral("мкгр\\кг\\мин"));
    QVERIFY(child<QLineEdit>(doza, "Text4")->isVisible());
    QCOMPARE(child<QLabel>(doza, "Label5")->text(), QStringLiteral("скорость введения(мл\\час)"));

    pick(list, QStringLiteral("капли\\мин"));
    QVERIFY(child<QLineEdit>(doza, "Text3")->isVisible());
    QVERIFY(!child<QLineEdit>(doza, "Text4")->isVisible());
    QCOMPARE(child<QLineEdit>(doza, "Text1")->text(), QStringLiteral("20"));
    QCOMPARE(child<QLabel>(doza, "Label1")->text(), QStringLiteral("заполните два любых поля"));
}

void TestDosingWindows::dozaComputesByTheTypedListText()
{
    Doza *doza = openSingleWindow<Doza>();
    auto *list = child<QComboBox>(doza, "Combo1");
    pick(list, QStringLiteral("мкгр\\кг\\мин"));
    child<QLineEdit>(doza, "Text1")->setText(QStringLiteral("200"));
    child<QLineEdit>(doza, "Text2")->setText(QStringLiteral("50"));
    child<QLineEdit>(doza, "Text3")->setText(QStringLiteral("80"));
    child<QLineEdit>(doza, "Text4")->setText(QStringLiteral("12"));

    // Typed key by key: a part of a mode text must not be completed into the whole one.
    QVERIFY(QTest::qWaitForWindowActive(doza));
    list->setFocus();
    list->lineEdit()->clear();
    for (const QChar key : QStringLiteral("кап"))
        QTest::sendKeyEvent(QTest::Click, list->lineEdit(), Qt::Key_unknown, QString(key), Qt::NoModifier);
    QCOMPARE(list->currentText(), QStringLiteral("кап"));
    child<QPushButton>(doza, "Command1")->click();
    QCOMPARE(child<QLabel>(doza, "Label7")->text(), QString());

    list->setEditText(QStringLiteral("мкгр\\мин"));
    child<QPushButton>(doza, "Command1")->click();
    QCOMPARE(child<QLabel>(doza, "Label4")->text(), QStringLiteral("масса тела (кг)"));
    QCOMPARE(child<QLabel>(doza, "Label7")->text(), QStringLiteral("5333,333"));
}

void TestDosingWindows::referenceOutlivesTheCalculator()
{
    Form2 *calculator = openSingleWindow<Form2>();
    child<QPushButton>(calculator, "Command7")->click();
    QWidget *chooser = openWindow("Form4");
    QVERIFY(chooser);
    pick(child<QComboBox>(chooser, "Combo1"), QStringLiteral(">15"));
    child<QPushButton>(chooser, "Command2")->click();
    QVERIFY(openWindow("Form7"));

    closeAndForget(calculator);
    QVERIFY(openWindow("Form4"));
    QVERIFY(openWindow("Form7"));
}

QTEST_MAIN(TestDosingWindows)
#include "test_dosing_windows.moc"
