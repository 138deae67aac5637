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

namespace
{

template <class Widget> Widget *child(QWidget *window, const char *name)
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

void typeKeys(QWidget *field, const QString &keys)
{
    for (const QChar key : keys)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(key), Qt::NoModifier);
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
    void form2ResetEmptiesItsColumn_data();
    void form2ResetEmptiesItsColumn();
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
    for (const char *input : { "Text1", "Text2", "Text3", "Text4" })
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
    QVERIFY(QTest::qWaitForWindowActive(doza));
    auto *list = child<QComboBox>(doza, "Combo1");
    auto *compute = child<QPushButton>(doza, "Command1");
    pick(list, QStringLiteral("мкгр\\кг\\мин"));
    const QStringList inputs { "200", "50", "80", "12" };
    for (int i = 0; i < inputs.size(); ++i)
        child<QLineEdit>(doza, qPrintable(QStringLiteral("Text%1").arg(i + 1)))->setText(inputs.at(i));

    // Typed key by key: a part of a mode text is not completed into the whole one.
    list->setFocus();
    list->lineEdit()->clear();
    typeKeys(list->lineEdit(), QStringLiteral("мкгр"));
    QCOMPARE(list->currentText(), QStringLiteral("мкгр"));
    compute->click();
    QCOMPARE(child<QLabel>(doza, "Label7")->text(), QString());

    // A whole mode text typed and left is no pick: the captions and inputs stay, the
    // formula is the typed mode's.
    typeKeys(list->lineEdit(), QStringLiteral("\\мин"));
    child<QLineEdit>(doza, "Text1")->setFocus();
    QCOMPARE(child<QLineEdit>(doza, "Text1")->text(), QStringLiteral("200"));
    QCOMPARE(child<QLabel>(doza, "Label4")->text(), QStringLiteral("масса тела (кг)"));
    compute->click();
    QCOMPARE(child<QLabel>(doza, "Label6")->text(), QStringLiteral("Дозировка(мкгр\\мин)"));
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

void TestDosingWindows::form2ResetEmptiesItsColumn_data()
{
    QTest::addColumn<QString>("reset");
    QTest::addColumn<QStringList>("emptied");

    QTest::newRow("rate column") << "Command3"
                                 << QStringList { "Text1", "Text2", "Text3", "Text4", "Label8", "Label9", "Label10" };
    QTest::newRow("dose column") << "Command4" << QStringList { "Text5", "Text6", "Text7", "Text8", "Label16" };
    // The mode and its captions stay.
    QTest::newRow("concentration column") << "Command6" << QStringList { "Text9", "Text10", "Label20" };
}

void TestDosingWindows::form2ResetEmptiesItsColumn()
{
    QFETCH(QString, reset);
    QFETCH(QStringList, emptied);

    Form2 *calculator = openSingleWindow<Form2>();
    // Every column filled in and computed.
    for (int i = 1; i <= 10; ++i)
        child<QLineEdit>(calculator, qPrintable(QStringLiteral("Text%1").arg(i)))->setText(QStringLiteral("5"));
    auto *mode = child<QComboBox>(calculator, "Combo1");
    pick(mode, QStringLiteral("Расчет к-ва мл."));
    for (const char *compute : { "Command1", "Command2", "Command5" })
        child<QPushButton>(calculator, compute)->click();

    child<QPushButton>(calculator, qPrintable(reset))->click();

    const auto textOf = [&](const QString &name) {
        auto *control = calculator->findChild<QWidget *>(name);
        if (auto *box = qobject_cast<QLineEdit *>(control))
            return box->text();
        return child<QLabel>(calculator, qPrintable(name))->text();
    };
    const QStringList filled { "Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9",
        "Text10", "Label8", "Label9", "Label10", "Label16", "Label20" };
    for (const QString &name : filled) {
        QVERIFY2(textOf(name).isEmpty() == emptied.contains(name), qPrintable(name));
    }
    QCOMPARE(mode->currentText(), QStringLiteral("Расчет к-ва мл."));
    QCOMPARE(child<QLabel>(calculator, "Label19")->text(), QStringLiteral("милилитры"));
}

QTEST_MAIN(TestDosingWindows)
#include "test_dosing_windows.moc"
