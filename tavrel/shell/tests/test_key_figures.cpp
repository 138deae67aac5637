#include "desktop/clock.h"
#include "desktop/results_copy.h"
#include "dosing/doza.h"
#include "dosing/form2.h"
#include "fluid_therapy/hbalans.h"
#include "fluid_therapy/hemorrfrm.h"
#include "fluid_therapy/infus0frm.h"
#include "fluid_therapy/infus1frm.h"
#include "fluid_therapy/infusfrm.h"
#include "nutrition/epit.h"
#include "nutrition/pep.h"
#include "nutrition/spit.h"
#include "nutrition/trof1.h"
#include "scores/apach.h"
#include "scores/gsc.h"
#include "scores/sofa.h"
#include "test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>

using WindowMaker = std::function<CalculatorWindow *()>;
Q_DECLARE_METATYPE(WindowMaker)

// Every window names the figures its computation comes to, its key figures, once beside its
// output bindings: each is one of its outputs, and a journal row reads it as the copy of
// results names it.
class TestKeyFigures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keyFiguresAreOutputs_data();
    void keyFiguresAreOutputs();
};

void TestKeyFigures::initTestCase()
{
    desktop::stopClockAt(QDateTime(QDate(2026, 12, 13), QTime(10, 5)));
}

void TestKeyFigures::keyFiguresAreOutputs_data()
{
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<QStringList>("keyFigures"); // the outputs' object names

    const auto row
        = [](const char *name, WindowMaker make, QStringList keyFigures) { QTest::newRow(name) << make << keyFigures; };
    row("infus0frm", [] { return new Infus0Frm; }, { "Label25" }); // the infusion volume
    row("infusFrm", [] { return new InfusFrm; }, { "Label27" });
    row("infus1frm", [] { return new Infus1Frm; }, { "Label9" });
    row("hbalans", [] { return new Hbalans; }, { "Label11" }); // the water balance
    row("hemorrfrm", [] { return new HemorrFrm; }, { "Label12" });
    row("trof1", [] { return new Trof1; }, { "Label11" });
    row("pep", [] { return new Pep; }, { "Label14" });
    row("epit", [] { return new Epit; }, { "Label3" });
    row("spit", [] { return new Spit; }, { "Label14" });
    row("doza", [] { return new Doza; }, { "Label7" });
    row("Form2", [] { return new Form2; }, { "Label8", "Label16", "Label20" }); // rate, dose, concentration
    row("gsc", [] { return new Gsc; }, { "Label2" });
    row("gscap", [] { return new GscAp; }, { "Label2" });
    row("gscsofa", [] { return new GscSofa; }, { "Label2" });
    row("apach", [] { return new Apach; }, { "Label20", "Label22" }); // the score and the death rate
    row("sofa", [] { return new Sofa; }, { "Label16" }); // the sum
}

void TestKeyFigures::keyFiguresAreOutputs()
{
    QFETCH(WindowMaker, make);
    QFETCH(QStringList, keyFigures);
    const std::unique_ptr<CalculatorWindow> window(make());

    QCOMPARE(window->unboundKeyFigures(), 0);
    QStringList named;
    const QList<QWidget *> outputs = window->outputFields();
    for (QWidget *figure : window->keyFigures()) {
        named << figure->objectName();
        QVERIFY2(outputs.contains(figure), qPrintable(figure->objectName() + QStringLiteral(" is no output")));
    }
    named.sort();
    keyFigures.sort();
    QCOMPARE(named, keyFigures);

    // Each key figure that holds a text is read as the line the copy gives it; the others,
    // and those the computation did not write, are left out.
    QVERIFY(test_support::showActive(window.get()));
    const auto writeKeyFigures = [&window](bool marked) {
        for (QWidget *figure : window->keyFigures()) {
            const QString text = marked ? QStringLiteral("<%1>").arg(figure->objectName()) : QString();
            if (auto *label = qobject_cast<QLabel *>(figure))
                label->setText(text);
            else
                test_support::setTextOf(figure, text);
        }
    };
    writeKeyFigures(false);
    QCOMPARE(desktop::keyFigureLines(window.get()), QStringList());
    writeKeyFigures(true);
    const QStringList copy = desktop::resultsText(window.get(), outputs, desktop::clockNow()).split(u'\n');
    const QStringList lines = desktop::keyFigureLines(window.get());
    QCOMPARE(lines.size(), keyFigures.size());
    for (const QString &line : lines)
        QVERIFY2(copy.contains(line), qPrintable(line + QStringLiteral(" is no line of the copy")));
    QWidget *first = window->keyFigures().first();
    const QStringList ofFirst = desktop::keyFigureLines(window.get(), { first });
    QCOMPARE(ofFirst.size(), 1);
    QVERIFY(ofFirst.first().endsWith(QStringLiteral("<%1>").arg(first->objectName())));
    QWidget notWritten;
    QCOMPARE(desktop::keyFigureLines(window.get(), { &notWritten }), QStringList());
}

QTEST_MAIN(TestKeyFigures)
#include "test_key_figures.moc"
