/*
 * Checks the results copy of every calculator window. Each visible output must appear once on the
 * clipboard, after a caption, and the copy must open with the window title and the current time.
 * Text boxes must be copied as they display, with pasted control characters shown as blanks. The
 * clock is frozen in initTestCase, so desktop::clockNow gives a fixed stamp that the header check
 * can spell out. Each data row brings a factory and an optional preparation that makes the window
 * write its captions; only doza needs one. Outputs are overwritten with unique markers so their
 * lines can be found in the copy.
 */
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

#include <QAbstractSpinBox>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using WindowMaker = std::function<CalculatorWindow *()>;
using Preparation = std::function<void(QWidget *)>;
// Both the factory and the preparation ride in data columns, so both need a metatype.
Q_DECLARE_METATYPE(WindowMaker)
Q_DECLARE_METATYPE(Preparation)

// Every calculator window copies each figure it shows once, under the caption of its row,
// and Ctrl+Shift+C puts that copy on the clipboard.
class TestResultsCopy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void copiesEveryVisibleOutput_data();
    void copiesEveryVisibleOutput();
    void copiesTextsAsTheyShow_data();
    void copiesTextsAsTheyShow();
};

void TestResultsCopy::initTestCase()
{
    // The clock stays stopped for the whole test case; the header check in
    // copiesEveryVisibleOutput relies on this fixed moment.
    desktop::stopClockAt(QDateTime(QDate(2026, 12, 13), QTime(10, 5)));
}

void TestResultsCopy::copiesEveryVisibleOutput_data()
{
    QTest::addColumn<WindowMaker>("make");
    // What brings up the captions a computation writes beside its figures.
    QTest::addColumn<Preparation>("prepare");
    // The default preparation does nothing, so most rows test the window as it opens.
    const auto row = [](
                         const char *name, WindowMaker make, Preparation prepare = [](QWidget *) {}) {
        QTest::newRow(name) << make << prepare;
    };
    row("infus0frm", [] { return new Infus0Frm; });
    row("infusFrm", [] { return new InfusFrm; });
    row("infus1frm", [] { return new Infus1Frm; });
    row("hbalans", [] { return new Hbalans; });
    row("hemorrfrm", [] { return new HemorrFrm; });
    row("trof1", [] { return new Trof1; });
    row("pep", [] { return new Pep; });
    row("epit", [] { return new Epit; });
    row("spit", [] { return new Spit; });
    // doza writes its captions only after a computation, so the row picks a mode, fills its inputs
    // and computes.
    row(
        "doza", [] { return new Doza; },
        [](QWidget *window) {
            auto *mode = test_support::control<QComboBox>(window, "Combo1");
            mode->setCurrentIndex(0);
            // setCurrentIndex alone does not emit activated, so the signal is emitted by hand to
            // reach the window's handler for a user pick.
            emit mode->activated(0);
            for (const char *field : { "Text1", "Text2", "Text3", "Text4" })
                test_support::setTextOf(test_support::control(window, field), QStringLiteral("10"));
            // Four inputs of 10 and a click on Command1 compute, so the captions are written
            // before the outputs are marked.
            test_support::control<QPushButton>(window, "Command1")->click();
        });
    row("Form2", [] { return new Form2; });
    row("gsc", [] { return new Gsc; });
    row("apach", [] { return new Apach; });
    row("sofa", [] { return new Sofa; });
}

void TestResultsCopy::copiesEveryVisibleOutput()
{
    QFETCH(WindowMaker, make);
    QFETCH(Preparation, prepare);
    const std::unique_ptr<CalculatorWindow> window(make());
    // The window is shown and made active, so the key click below can reach the window's shortcut.
    QVERIFY(test_support::showActive(window.get()));
    prepare(window.get());

    // Each output shows a text of its own, so that its line can be found.
    QStringList visible;
    for (QWidget *output : window->outputFields()) {
        if (!output->isVisibleTo(window.get()))
            continue;
        // A figure copied into the record can be checked by hand: it says how it is computed.
        QVERIFY2(!output->toolTip().isEmpty(), qPrintable(output->objectName() + QStringLiteral(" has no tooltip")));
        // A marker such as "<Label18>" holds the object name, so it is unique among the outputs
        // and easy to find on one line.
        const QString marker = QStringLiteral("<%1>").arg(output->objectName());
        if (auto *label = qobject_cast<QLabel *>(output))
            label->setText(marker);
        else if (auto *box = qobject_cast<QLineEdit *>(output))
            box->setText(marker);
        else
            QFAIL(qPrintable(output->objectName() + QStringLiteral(" is neither a label nor a text box")));
        visible << marker;
    }
    // Guards against a vacuous pass when no output is visible.
    QVERIFY(!visible.isEmpty());

    const QList<QAction *> actions = window->actions();
    // The copy must be offered as a window action with this text and key sequence, not only
    // through the context menu.
    QVERIFY(std::any_of(actions.cbegin(), actions.cend(), [](const QAction *action) {
        return action->text() == QStringLiteral("Копировать результаты")
            && action->shortcut() == QKeySequence(QStringLiteral("Ctrl+Shift+C"));
    }));
    QCOMPARE(window->contextMenuPolicy(), Qt::CustomContextMenu);
    QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString copy = QGuiApplication::clipboard()->text();
    // The clipboard must hold exactly what desktop::resultsText builds from the same outputs and
    // the frozen clock.
    QCOMPARE(copy, desktop::resultsText(window.get(), window->outputFields(), desktop::clockNow()));
    QVERIFY(copy.startsWith(window->windowTitle() + QStringLiteral(" — 13.12.2026 10:05\n")));

    const QStringList lines = copy.split(u'\n');
    // Each marker must sit on exactly one line. That line must end in ": " plus the marker and be
    // longer than both together, so a caption stands before it; "<Label18>" needs a line longer
    // than 11 characters.
    for (const QString &marker : std::as_const(visible)) {
        const auto withMarker
            = std::count_if(lines.cbegin(), lines.cend(), [&](const QString &line) { return line.contains(marker); });
        QVERIFY2(withMarker == 1, qPrintable(marker + QStringLiteral(" copied %1 times").arg(withMarker)));
        // Dereferencing is sound here because the count above has just been verified as 1.
        const auto line
            = std::find_if(lines.cbegin(), lines.cend(), [&](const QString &l) { return l.contains(marker); });
        QVERIFY2(line->endsWith(QStringLiteral(": ") + marker) && line->size() > marker.size() + 2,
            qPrintable(QStringLiteral("no caption: ") + *line));
    }
}

void TestResultsCopy::copiesTextsAsTheyShow_data()
{
    // Uses the same windows and preparations as copiesEveryVisibleOutput.
    copiesEveryVisibleOutput_data();
}

// A pasted line break or control character shows as a blank in its box, and the number is
// read from the text as it shows ("70 80" as 7080): the record holds that shown text, never
// a value split over two lines or a raw control character.
void TestResultsCopy::copiesTextsAsTheyShow()
{
    QFETCH(WindowMaker, make);
    QFETCH(Preparation, prepare);
    const std::unique_ptr<CalculatorWindow> window(make());
    QVERIFY(test_support::showActive(window.get()));
    prepare(window.get());
    // No figure stands beside the texts changed below: the copy of stale figures would give the
    // texts they were computed from.
    const QList<QWidget *> outputs = window->outputFields();
    // Output text boxes are emptied through setTextOf, labels through clear().
    for (QWidget *output : outputs) {
        if (auto *label = qobject_cast<QLabel *>(output))
            label->clear();
        else
            test_support::setTextOf(output, QString());
    }

    QStringList shown;
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        // Only text boxes a user could type into are filled. Hidden, disabled and read-only boxes
        // are skipped, as are outputs and the editors inside spin boxes. Boxes that carry
        // copyLeftOutProperty, directly or through their parent, are skipped too.
        if (!box->isVisibleTo(window.get()) || !box->isEnabled() || box->isReadOnly() || outputs.contains(box)
            || qobject_cast<QAbstractSpinBox *>(box->parentWidget())
            || box->property(desktop::copyLeftOutProperty).toBool()
            || box->parentWidget()->property(desktop::copyLeftOutProperty).toBool())
            continue;
        box->setText(QStringLiteral("7%1\n80\r\u0001\u0007").arg(shown.size()));
        QCOMPARE(box->displayText(), QStringLiteral("7%1 80   ").arg(shown.size()));
        shown << box->displayText();
    }
    // QSKIP ends this row as skipped rather than passed.
    if (shown.isEmpty())
        QSKIP("the window has no text box");

    // The copy is built directly, not through the clipboard, with the same outputs and frozen
    // clock.
    const QString copy = desktop::resultsText(window.get(), outputs, desktop::clockNow());
    for (const QString &text : std::as_const(shown))
        QVERIFY2(copy.contains(text), qPrintable(text + QStringLiteral(" not in\n") + copy));
    for (const QChar raw : { u'\r', u'\u0001', u'\u0007' })
        QVERIFY2(!copy.contains(raw), qPrintable(copy));
    // A line starting with 80 would mean a shown value had been split over two lines.
    QVERIFY2(!copy.contains(QStringLiteral("\n80")), qPrintable(copy));
}

QTEST_MAIN(TestResultsCopy)
#include "test_results_copy.moc"
