#include "fluid_therapy/acute_blood_loss.h"
#include "fluid_therapy/balance_plan.h"
#include "fluid_therapy/hbalans.h"
#include "fluid_therapy/hemorrfrm.h"
#include "fluid_therapy/infus1frm.h"
#include "fluid_therapy/infusfrm.h"
#include "fluid_therapy/intraoperative_infusion.h"
#include "fluid_therapy/water_balance.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <memory>

// The windows against their computations: every control a computation names is on the
// form, and a complete set of inputs typed into the window comes back as the outputs.

using WindowFactory = QWidget *(*)();
Q_DECLARE_METATYPE(WindowFactory)

class TestFluidWindows : public QObject
{
    Q_OBJECT

private slots:
    void controlsOfTheComputation_data();
    void controlsOfTheComputation();
    void workedExample_data();
    void workedExample();
};

namespace
{

template <class Window> QWidget *make()
{
    return new Window;
}

QStringList controlsOf(const FormUpdate &update)
{
    QStringList names;
    for (const auto &[control, text] : update.texts)
        names << control;
    return names;
}

void setText(QWidget *window, const QString &name, const QString &text)
{
    QWidget *control = window->findChild<QWidget *>(name);
    QVERIFY2(control, qPrintable(name));
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->setText(text);
    else if (auto *combo = qobject_cast<QComboBox *>(control))
        combo->setEditText(text);
    else
        QFAIL(qPrintable(name + QStringLiteral(" is neither a text box nor a list")));
}

} // namespace

void TestFluidWindows::controlsOfTheComputation_data()
{
    QTest::addColumn<WindowFactory>("factory");
    QTest::addColumn<QStringList>("controls");

    QTest::newRow("infusFrm") << &make<
        InfusFrm> << BalancePlan::inputFields() + BalancePlan::outputFields() + controlsOf(BalancePlan::reset());
    QTest::newRow("infus1frm") << &make<
        Infus1Frm> << IntraoperativeInfusion::inputFields() + IntraoperativeInfusion::outputFields() + controlsOf(IntraoperativeInfusion::reset());
    QTest::newRow("hbalans") << &make<
        Hbalans> << WaterBalance::inputFields() + WaterBalance::outputFields() + controlsOf(WaterBalance::clearing()) + controlsOf(WaterBalance::startingTexts());
    QTest::newRow("hemorrfrm") << &make<
        HemorrFrm> << AcuteBloodLoss::inputFields() + AcuteBloodLoss::outputFields() + controlsOf(AcuteBloodLoss::reset());
}

void TestFluidWindows::controlsOfTheComputation()
{
    QFETCH(WindowFactory, factory);
    QFETCH(QStringList, controls);

    const std::unique_ptr<QWidget> window(factory());
    QCOMPARE(window->objectName(), QString::fromUtf8(QTest::currentDataTag()));
    for (const QString &name : controls) {
        const QWidget *control = window->findChild<QWidget *>(name);
        QVERIFY2(qobject_cast<const QLineEdit *>(control) || qobject_cast<const QComboBox *>(control)
                || qobject_cast<const QLabel *>(control),
            qPrintable(name));
    }
}

void TestFluidWindows::workedExample_data()
{
    QTest::addColumn<WindowFactory>("factory");
    QTest::addColumn<QStringList>("typed"); // control, text, control, text, ...
    QTest::addColumn<QString>("option"); // the breathing option to click, if any
    QTest::addColumn<QStringList>("shown"); // control, text, ...

    QTest::newRow("infusFrm") << &make<
        InfusFrm> << QStringList { "Text1", "40", "Text2", "70", "Text3", "2500", "Text4", "500", "Text5", "1500", "Text6", "200", "Text7", "100", "Text8", "38", "Combo2", "нет ВЛ", "Text10", "20", "Text17", "200", "Text18", "100", "Combo1", "38", "Combo3", "нет ВЛ", "Text12", "18" }
                              << QString()
                              << QStringList { "Label21", "150", "Label34", "2100", "Label35", "840", "Label36", "1260",
                                     "Label27", "2880", "Label30", "1410" };
    QTest::newRow("infus1frm") << &make<
        Infus1Frm> << QStringList { "Text1", "40", "Text2", "70", "Text4", "8", "Combo1", "без согр. и увл. газовой смеси", "Text6", "3", "Combo2", "умеренная (холецистэктомия)", "Text5", "2", "Text7", "1000" }
                               << QString()
                               << QStringList { "Label18", "325", "Label19", "650", "Label9", "2942,5", "Label17",
                                      "1967,5", "Label11", "4900" };
    QTest::newRow("hbalans, spontaneous") << &make<
        Hbalans> << QStringList { "Text1", "70", "Text2", "2000", "Text3", "500", "Text4", "1500", "Text5", "100", "Text6", "200", "Text7", "20" }
                                          << QString()
                                          << QStringList { "Label11", "-280", "Label13", "2100", "Label15", "1260",
                                                 "Label17", "840" };
    QTest::newRow("hbalans, humidified") << &make<
        Hbalans> << QStringList { "Text1", "70", "Text2", "2000", "Text3", "500", "Text4", "1500", "Text5", "100", "Text6", "200", "Text7", "20" }
                                         << QStringLiteral("Option2")
                                         << QStringList { "Label11", "-140", "Label13", "2100", "Label15", "1260",
                                                "Label17", "840" };
    QTest::newRow("hbalans, without humidification") << &make<
        Hbalans> << QStringList { "Text1", "72.3", "Combo1", "65-75", "Text2", "1500", "Text4", "1200", "Text8", "38" }
                                                     << QStringLiteral("Option3")
                                                     << QStringList { "Label11", "-1103,75", "Label13", "1807,5",
                                                            "Label15", "1084,50007324219", "Label17",
                                                            "723,000048828125" };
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
    for (qsizetype i = 0; i + 1 < typed.size(); i += 2)
        setText(window.get(), typed[i], typed[i + 1]);
    if (!option.isEmpty())
        QTest::mouseClick(window->findChild<QRadioButton *>(option), Qt::LeftButton);
    QTest::mouseClick(window->findChild<QWidget *>(QStringLiteral("Command1")), Qt::LeftButton);

    for (qsizetype i = 0; i + 1 < shown.size(); i += 2)
        QCOMPARE(window->findChild<QLabel *>(shown[i])->text(), shown[i + 1]);
}

QTEST_MAIN(TestFluidWindows)
#include "test_fluid_windows.moc"
