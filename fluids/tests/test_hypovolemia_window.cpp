/*
 * Drives a shown TfrmHypovolemia window through real widget, key and mouse events and compares its
 * labels, label colours, chart series and copy of results with expected texts. Each test gets a
 * fresh window from init, shown and active so that focus and keys land, and cleanup deletes it;
 * controls are found by object name. Mouse events go to the chart at pixels the chart itself
 * computes from axis values, and message boxes are caught and accepted by a polling timer. Most
 * tests first press the male button and "Да", since the chart and the picks do nothing before the
 * patient is set up.
 */
#include "fluids/hypovolemia.h"
#include "fluids/shock_index_chart.h"

#include "desktop/clock.h"
#include "desktop/results_copy.h"
#include "desktop/stale_figures.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

// The window's own wiring that the computations cannot show: the key preview and key filter,
// the chart's pixel conversion and border, the class colour over the panel's own look, and the
// figures that go stale when an input they were computed from changes.
class TestHypovolemiaWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void typingGoesThroughTheKeyFilter_data();
    void typingGoesThroughTheKeyFilter();
    void enterMovesTheFocus();
    void sexButtonsMayBeAllUp();
    void chartFollowsThePointerAfterYes();
    void chartIgnoresThePointerBeforeYes();
    void pointerOnThePlotBorderDrawsNothing();
    void pickColoursTheClassOverThePanelLook();
    void keyFiguresAreThePicksLoss();
    void typedPointIsTheClickAtThoseValues_data();
    void typedPointIsTheClickAtThoseValues();
    void typedPointOffTheAxesIsRefused_data();
    void typedPointOffTheAxesIsRefused();
    void buttonsOfThePagesRunTheirRows();
    void missingInputGetsTheFocus_data();
    void missingInputGetsTheFocus();
    void figuresGoStale_data();
    void figuresGoStale();

private:
    // Finds a child of the current window by type and object name; a wrong name gives null.
    template <typename T> T *control(const char *name) { return window->findChild<T *>(QLatin1String(name)); }
    void pressYesAsMan();
    QPointF pixelOf(double hr, double sbp);
    void mouse(QEvent::Type type, const QPointF &position);
    // Every figure of the window with its colour, the picked point and the copy of results.
    QStringList everythingShown();
    // The texts of the message boxes that `action` opens, each accepted as soon as it shows.
    static QStringList messagesDuring(const std::function<void()> &action);

    // Owned by the test: made by init, deleted by cleanup, and replaced mid-test where a fresh
    // window is needed.
    TfrmHypovolemia *window = nullptr;
};

void TestHypovolemiaWindow::init()
{
    window = new TfrmHypovolemia;
    window->show();
    window->activateWindow();
    // Focus and key tests need the active window; the test fails here if activation never comes.
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void TestHypovolemiaWindow::cleanup()
{
    delete window;
    // Reset so a later delete or init never sees a deleted window.
    window = nullptr;
}

void TestHypovolemiaWindow::pressYesAsMan()
{
    // Sex before "Да": with no sex button down, "Да" gives the input-error box instead of setting
    // the patient up.
    control<QToolButton>("sbSex1")->click();
    control<QToolButton>("sbYes")->click();
}

QPointF TestHypovolemiaWindow::pixelOf(double hr, double sbp)
{
    // The chart maps axis values to its own pixels, so positions stay right whatever size the
    // window gets.
    return control<ShockIndexChart>("Chart2")->positionOf(QPointF(hr, sbp));
}

void TestHypovolemiaWindow::mouse(QEvent::Type type, const QPointF &position)
{
    QWidget *receiver = control<ShockIndexChart>("Chart2");
    // A move carries no button; a press carries the left one as both the button and the held
    // buttons.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, position, receiver->mapToGlobal(position), button, button, Qt::NoModifier);
    // Sent synchronously, so the readouts are written by the time this returns.
    QApplication::sendEvent(receiver, &event);
}

QStringList TestHypovolemiaWindow::messagesDuring(const std::function<void()> &action)
{
    QStringList seen;
    QTimer watcher;
    // A modal box runs its own event loop inside `action`, in which this timer keeps firing; each
    // tick records and accepts the box on top, so the action can return.
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, &watcher, [&seen] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seen << box->windowTitle() + QStringLiteral(": ") + box->text();
            box->accept();
        }
    });
    watcher.start();
    action();
    // Empty when the action opened no box.
    return seen;
}

void TestHypovolemiaWindow::typingGoesThroughTheKeyFilter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // The filter turns a comma and both cases of ю into a full stop, drops letters and minus
    // signs, and keeps repeated full stops.
    QTest::newRow("comma becomes a full stop") << "7,5"
                                               << "7.5";
    QTest::newRow("yu becomes a full stop") << "7ю5"
                                            << "7.5";
    QTest::newRow("capital yu becomes a full stop") << "7Ю5"
                                                    << "7.5";
    QTest::newRow("letters are dropped") << "7a-b5"
                                         << "75";
    QTest::newRow("several full stops may be typed") << "1.2.3"
                                                     << "1.2.3";
}

void TestHypovolemiaWindow::typingGoesThroughTheKeyFilter()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    // Cleared first, since the mass box starts with 70 in it.
    auto *box = control<QLineEdit>("txtkg");
    box->clear();
    box->setFocus();
    // One key at a time, Cyrillic ones too, which keyClicks cannot send.
    for (const QChar c : typed) {
        // Key_unknown with the character as text: the filter goes by the text, and this lets
        // Cyrillic characters through too.
        QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QCOMPARE(box->text(), shown);
    // Backspace removes one character, so the box holds the filtered text itself, not a display of
    // it.
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), shown.chopped(1));
}

void TestHypovolemiaWindow::enterMovesTheFocus()
{
    auto *mass = control<QLineEdit>("txtkg");
    mass->setFocus();
    const QStringList order { "txtcm", "txtHbstart", "txtHtstart", "sbSex1", "sbSex2", "sbYes" };
    for (const QString &next : order) {
        // Enter goes to whichever widget holds the focus, so each step checks the move made by the
        // previous one.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
    // Enter only moves the focus; the mass keeps its preset 70.
    QCOMPARE(mass->text(), QStringLiteral("70"));
}

void TestHypovolemiaWindow::sexButtonsMayBeAllUp()
{
    auto *male = control<QToolButton>("sbSex1");
    auto *female = control<QToolButton>("sbSex2");
    // Pressing one sex button lifts the other; pressing the pressed one again leaves both up.
    male->click();
    female->click();
    QVERIFY(!male->isChecked());
    QVERIFY(female->isChecked());
    female->click();
    QVERIFY(!female->isChecked());
    QCOMPARE(messagesDuring([&] { control<QToolButton>("sbYes")->click(); }),
        QStringList { QStringLiteral("Ошибка ввода: Введите данные") });
    // The refused "Да" leaves the mass label at 70.
    QCOMPARE(control<QLabel>("lblkg")->text(), QStringLiteral("70"));
}

void TestHypovolemiaWindow::chartFollowsThePointerAfterYes()
{
    pressYesAsMan();
    // 120 beats at 80 mmHg: shock index 120 / 80 = 1.5, written with the Russian decimal comma.
    mouse(QEvent::MouseMove, pixelOf(120, 80));
    QCOMPARE(control<QLabel>("lblAlg3")->text(), QStringLiteral("1,5"));
    auto *vertical = control<ShockIndexChart>("Chart2")->findChild<desktop::ChartSeries *>(QStringLiteral("Series2"));
    QVERIFY(vertical);
    // The vertical guide stands at the pointer's heart rate, from 20 up to the pointer's pressure,
    // 80.
    QCOMPARE(vertical->points(), (QList<QPointF> { { 120, 20 }, { 120, 80 } }));
    mouse(QEvent::MouseMove, pixelOf(100, 100));
    QCOMPARE(control<QLabel>("lblAlg3")->text(), QStringLiteral("1,0"));
    mouse(QEvent::MouseButtonPress, pixelOf(100, 100));
    // Index 100 / 100 = 1.0 is the row of loss fraction 0.20, and 0.20 × 4900 ml of blood volume
    // gives 980,0.
    QCOMPARE(control<QLabel>("lblBL6")->text(), QStringLiteral("980,0"));
}

void TestHypovolemiaWindow::chartIgnoresThePointerBeforeYes()
{
    mouse(QEvent::MouseMove, pixelOf(120, 80));
    mouse(QEvent::MouseButtonPress, pixelOf(120, 80));
    // Before "Да" neither a move nor a click writes anything: the readout stays empty and the loss
    // keeps its "?".
    QCOMPARE(control<QLabel>("lblAlg1")->text(), QString());
    QCOMPARE(control<QLabel>("lblBL5")->text(), QStringLiteral("?"));
}

void TestHypovolemiaWindow::pointerOnThePlotBorderDrawsNothing()
{
    pressYesAsMan();
    const QRectF plot = control<ShockIndexChart>("Chart2")->plotArea();
    // On the plot's very edge nothing is read; one pixel inside, the heart rate reads 70, the
    // axis's first value.
    mouse(QEvent::MouseMove, QPointF(plot.left(), plot.center().y()));
    QCOMPARE(control<QLabel>("lblAlg1")->text(), QString());
    mouse(QEvent::MouseMove, QPointF(plot.left() + 1, plot.center().y()));
    QCOMPARE(control<QLabel>("lblAlg2")->text(), QStringLiteral("70"));
}

void TestHypovolemiaWindow::pickColoursTheClassOverThePanelLook()
{
    pressYesAsMan();
    mouse(QEvent::MouseButtonPress, pixelOf(120, 80));
    auto *lossClass = control<QLabel>("lblBL7");
    // 120 / 80 = 1.5 gives the fraction 0.40, which reaches class IV and its dark red.
    QCOMPARE(lossClass->text(), QStringLiteral("класс IV \n (массивная)"));
    QCOMPARE(lossClass->palette().color(lossClass->foregroundRole()), QColor(204, 0, 0));
    mouse(QEvent::MouseButtonPress, pixelOf(100, 100));
    // A second pick at index 1.0 gives 0.20, class II (from 0.15), and its colour replaces the
    // first one on the same label.
    QCOMPARE(lossClass->palette().color(lossClass->foregroundRole()), QColor(128, 0, 128));
    QCOMPARE(control<QLabel>("lblBL6")->text(), QStringLiteral("980,0"));
}

// The blood loss and its class are what a pick comes to: the window's key figures, outputs
// read as the copy of results gives them; the patient's set-up writes none of them.
void TestHypovolemiaWindow::keyFiguresAreThePicksLoss()
{
    QStringList named;
    for (QWidget *figure : window->keyFigures()) {
        QVERIFY(window->outputFields().contains(figure));
        named << figure->objectName();
    }
    // The key figures are exactly the loss and its class, in that order, and both are outputs.
    QCOMPARE(named, QStringList({ "lblBL6", "lblBL7" }));
    pressYesAsMan();
    const QList<QWidget *> setUp { control<QLabel>("lblBL1") };
    // After "Да" alone, asked with the set-up's figure, no key-figure lines come back.
    QCOMPARE(desktop::keyFigureLines(window, setUp), QStringList());
    mouse(QEvent::MouseButtonPress, pixelOf(100, 100));
    const QStringList lines = desktop::keyFigureLines(window);
    // After a pick both key figures give a line, each found verbatim in the copy of results.
    QCOMPARE(lines.size(), 2);
    const QStringList copy = desktop::resultsCopyText(window, desktop::clockNow()).split(u'\n');
    for (const QString &line : lines)
        QVERIFY2(copy.contains(line), qPrintable(line));
    QVERIFY2(lines.first().endsWith(QStringLiteral(": 980,0")), qPrintable(lines.first()));
}

QStringList TestHypovolemiaWindow::everythingShown()
{
    QStringList shown;
    for (const QWidget *output : window->outputFields()) {
        const auto *label = qobject_cast<const QLabel *>(output);
        // Each output is taken to be a label; its colour goes in as #rrggbb, so colour changes
        // count as differences too.
        shown << output->objectName() + QStringLiteral(" = ") + label->text() + QStringLiteral(" ")
                + label->palette().color(label->foregroundRole()).name();
    }
    const auto *picked
        = control<ShockIndexChart>("Chart2")->findChild<desktop::ChartSeries *>(QStringLiteral("Series1"));
    for (const QPointF &point : picked->points())
        shown << QStringLiteral("Series1 %1,%2").arg(point.x()).arg(point.y());
    // A fixed time, so the copies of two windows made at different moments compare equal.
    shown << desktop::resultsCopyText(window, QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
    return shown;
}

void TestHypovolemiaWindow::typedPointIsTheClickAtThoseValues_data()
{
    QTest::addColumn<double>("heartRate");
    QTest::addColumn<double>("systolic");

    // 112 / 95 ≈ 1.18 reaches the 1.1 row, fraction 0.24, class II; 70.5 / 120 ≈ 0.59 is under
    // 0.78, no loss; 139 / 31 ≈ 4.5 is past 2.0, fraction 0.55.
    QTest::newRow("the day's patient, class II") << 112.0 << 95.0;
    QTest::newRow("index 1.5, class IV with blood added") << 120.0 << 80.0;
    QTest::newRow("no loss") << 70.5 << 120.0;
    QTest::newRow("the top of the index") << 139.0 << 31.0;
}

// The same figures, colours, point and copy, whether the point is clicked or typed; and Enter
// in the pressure field picks as the button does.
void TestHypovolemiaWindow::typedPointIsTheClickAtThoseValues()
{
    QFETCH(double, heartRate);
    QFETCH(double, systolic);

    pressYesAsMan();
    mouse(QEvent::MouseButtonPress, pixelOf(heartRate, systolic));
    const QStringList clicked = everythingShown();
    // The picked point holds exactly the clicked values, so the pixel round trip and the
    // two-decimal rounding of a reading give them back whole.
    QVERIFY(clicked.contains(QStringLiteral("Series1 %1,%2").arg(heartRate).arg(systolic)));

    for (const bool byEnter : { false, true }) {
        // A new window for each way of typing, so nothing from the click or the other way is left
        // over.
        delete window;
        init();
        pressYesAsMan();
        // Full-stop decimals, the form the key filter leaves in a box; setText does not go through
        // the filter.
        const QLocale locale(QLocale::C);
        control<QLineEdit>("txtPickRate")->setText(locale.toString(heartRate));
        control<QLineEdit>("txtPickPressure")->setText(locale.toString(systolic));
        if (byEnter)
            QTest::keyClick(control<QLineEdit>("txtPickPressure"), Qt::Key_Return);
        else
            control<QToolButton>("sbPick")->click();
        // Button and Enter must give everything the click gave, down to colours, point and copy.
        QCOMPARE(everythingShown(), clicked);
    }
}

void TestHypovolemiaWindow::typedPointOffTheAxesIsRefused_data()
{
    QTest::addColumn<QString>("heartRate");
    QTest::addColumn<QString>("systolic");
    QTest::addColumn<QString>("focus");

    // Values just past the axes' ends, 70 to 140 and 30 to 130; an empty field counts as no
    // number.
    QTest::newRow("heart rate under 70") << "69"
                                         << "95"
                                         << "txtPickRate";
    QTest::newRow("heart rate over 140") << "150"
                                         << "95"
                                         << "txtPickRate";
    QTest::newRow("pressure under 30") << "112"
                                       << "25"
                                       << "txtPickPressure";
    QTest::newRow("pressure over 130") << "112"
                                       << "140"
                                       << "txtPickPressure";
    QTest::newRow("no pressure") << "112"
                                 << ""
                                 << "txtPickPressure";
}

// The input-error box, the cursor in the field at fault, and the last pick as it was.
void TestHypovolemiaWindow::typedPointOffTheAxesIsRefused()
{
    QFETCH(QString, heartRate);
    QFETCH(QString, systolic);
    QFETCH(QString, focus);

    // Picking by typed values is disabled until the patient is set up.
    QVERIFY(!control<QToolButton>("sbPick")->isEnabled());
    pressYesAsMan();
    // A pick first, so the refused one can be shown to leave it as it was.
    mouse(QEvent::MouseButtonPress, pixelOf(100, 100));
    const QStringList before = everythingShown();
    control<QLineEdit>("txtPickRate")->setText(heartRate);
    control<QLineEdit>("txtPickPressure")->setText(systolic);
    QCOMPARE(messagesDuring([&] { control<QToolButton>("sbPick")->click(); }),
        QStringList { QStringLiteral("Ошибка ввода: Введите данные") });
    // The focus is awaited, since it may reach the field only after the box has closed.
    QTRY_VERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QCOMPARE(everythingShown(), before);
}

void TestHypovolemiaWindow::buttonsOfThePagesRunTheirRows()
{
    pressYesAsMan();
    // Each calculator button, 1 to 4, writes the label of its own number; the figures come from
    // the window's preset inputs.
    const QStringList results { "96", "1225", "121", "1225" };
    for (int tag = 1; tag <= 4; ++tag) {
        window->findChild<QToolButton *>(QStringLiteral("sbGG%1").arg(tag))->click();
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lblGG%1").arg(tag))->text(), results.at(tag - 1));
    }
    control<QToolButton>("sbCalculate")->click();
    // The sectors are computed from the preset solution volume, without editing any input.
    QCOMPARE(control<QLabel>("lblSol0")->text(), QStringLiteral("60,0"));
    QCOMPARE(control<QLabel>("lblSol21")->text(), QStringLiteral("0,0"));
}

// A missing input brings the input-error box and puts the cursor in its box.
void TestHypovolemiaWindow::missingInputGetsTheFocus_data()
{
    QTest::addColumn<QString>("box"); // emptied after the patient is set up
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("focus");

    QTest::newRow("Да without a mass") << "txtkg"
                                       << "sbYes"
                                       << "txtkg";
    QTest::newRow("Да without a height") << "txtcm"
                                         << "sbYes"
                                         << "txtcm";
    QTest::newRow("sectors without a volume") << "txtSolVolum"
                                              << "sbCalculate"
                                              << "txtSolVolum";
    QTest::newRow("calculator without the value it scales") << "txtGG1"
                                                            << "sbGG1"
                                                            << "txtGG1";
}

void TestHypovolemiaWindow::missingInputGetsTheFocus()
{
    QFETCH(QString, box);
    QFETCH(QString, button);
    QFETCH(QString, focus);

    pressYesAsMan();
    auto *input = window->findChild<QLineEdit *>(box);
    // Its tab page shown, as when the user presses the page's button.
    for (QWidget *page = input; page->parentWidget(); page = page->parentWidget()) {
        if (auto *pages = qobject_cast<QStackedWidget *>(page->parentWidget()))
            pages->setCurrentWidget(page);
    }
    // A value of 0 is refused as missing, as an empty box is.
    input->setText(QStringLiteral("0"));
    // The focus is put elsewhere first, so the check proves the error moved it into the box.
    window->findChild<QWidget *>(QStringLiteral("txtHtstart"))->setFocus();
    QCOMPARE(messagesDuring([&] { window->findChild<QToolButton *>(button)->click(); }),
        QStringList { QStringLiteral("Ошибка ввода: Введите данные") });
    QTRY_VERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
}

using WindowStep = std::function<void(TfrmHypovolemia *)>;
// Lets std::function steps be columns of a data table.
Q_DECLARE_METATYPE(WindowStep)

namespace
{

// Steps take the window as a parameter because init builds a new window for each row after the
// table is made.
void setText(TfrmHypovolemia *window, const char *name, const QString &text)
{
    window->findChild<QLineEdit *>(QLatin1String(name))->setText(text);
}

void click(TfrmHypovolemia *window, const char *name)
{
    window->findChild<QToolButton *>(QLatin1String(name))->click();
}

} // namespace

void TestHypovolemiaWindow::figuresGoStale_data()
{
    QTest::addColumn<WindowStep>("change");
    QTest::addColumn<WindowStep>("putBack");
    // Which of the patient's figures ("Да"), the loss and the plan (the pick) are stale after it.
    QTest::addColumn<QString>("stale");

    // A pair of steps: write the changed text, then write back the text the figures were computed
    // from.
    const auto text = [](const char *name, const char *changed, const char *was) {
        return std::pair { WindowStep([=](TfrmHypovolemia *w) { setText(w, name, QString::fromUtf8(changed)); }),
            WindowStep([=](TfrmHypovolemia *w) { setText(w, name, QString::fromUtf8(was)); }) };
    };
    const auto row = [](const char *name, std::pair<WindowStep, WindowStep> steps, const char *stale) {
        QTest::newRow(name) << steps.first << steps.second << QString::fromLatin1(stale);
    };
    // Mass, height and sex change the patient, so every figure is stale; Hb and Ht only the plan;
    // the sectors' volume none of the listed figures.
    row("mass", text("txtkg", "700", "70"), "patient loss plan");
    row("height", text("txtcm", "170", "180"), "patient loss plan");
    row("sex", { [](TfrmHypovolemia *w) { click(w, "sbSex2"); }, [](TfrmHypovolemia *w) { click(w, "sbSex1"); } },
        "patient loss plan");
    // sbSex1 is already down after "Да", so the first click lifts it, leaving both up, and the
    // second puts it back.
    row("sex buttons all up",
        { [](TfrmHypovolemia *w) { click(w, "sbSex1"); }, [](TfrmHypovolemia *w) { click(w, "sbSex1"); } },
        "patient loss plan");
    row("Hb", text("txtHbstart", "100", "120"), "plan");
    row("Ht", text("txtHtstart", "30", "40"), "plan");
    row("the solution volume of the sectors", text("txtSolVolum", "500", "900"), "");
}

void TestHypovolemiaWindow::figuresGoStale()
{
    QFETCH(WindowStep, change);
    QFETCH(WindowStep, putBack);
    QFETCH(QString, stale);

    const struct {
        const char *name;
        QStringList outputs;
    } groups[] = {
        { "patient", { "lblkg", "lblVol1", "lblVol2", "lblVol3", "lblVol4", "lblVol5", "lblBL1" } },
        { "loss", { "lblBL5", "lblBL6", "lblBL7" } },
        { "plan",
            { "lblSolVolum0", "lblSolVolum1", "lblSolVolum2", "lblRatio0", "lblRatio1", "lblRatio2", "lblEdema0",
                "lblEdema1", "lblEdema2", "lblEdema00", "lblEdema10", "lblEdema20", "lblHbEnd", "lblInfuz1",
                "lblInfuz2", "lblInfuz3", "lblBloodAdd1", "lblBloodAdd", "lblBloodAdd2" } },
    };
    const auto staleGroups = [&] {
        // Events are processed first, so stale marks posted by the change are in place before they
        // are counted.
        QCoreApplication::processEvents();
        QStringList names;
        for (const auto &[name, outputs] : groups) {
            // A figure left empty (no blood needed) shows nothing that could be stale.
            int count = 0;
            int shown = 0;
            for (const QString &output : outputs) {
                const auto *label = window->findChild<QLabel *>(output);
                shown += label->text().isEmpty() ? 0 : 1;
                count += desktop::StaleFigures::isStale(label) ? 1 : 0;
            }
            // A group only partly stale yields a sentence that matches no expected value, so the
            // comparison fails and shows the count.
            if (count > 0 && count < shown)
                return QStringLiteral("%1 of %2 in %3").arg(count).arg(shown).arg(QLatin1String(name));
            if (count > 0)
                names << QString::fromLatin1(name);
        }
        return names.join(u' ');
    };

    pressYesAsMan();
    mouse(QEvent::MouseButtonPress, pixelOf(100, 100));
    QCOMPARE(staleGroups(), QString());
    const QString need = control<QLabel>("lblHbEnd")->text();

    change(window);
    QCOMPARE(staleGroups(), stale);
    // A change only marks figures stale; it does not recompute them.
    QCOMPARE(control<QLabel>("lblHbEnd")->text(), need);
    putBack(window);
    // Writing back the earlier value clears the marks, so staleness is judged against the inputs
    // the figures came from.
    QCOMPARE(staleGroups(), QString());

    // Changed, then "Да" and a pick again: current.
    change(window);
    const QStringList messages = messagesDuring([&] {
        control<QToolButton>("sbYes")->click();
        mouse(QEvent::MouseButtonPress, pixelOf(100, 100));
    });
    // A refused "Да" leaves the figures from before, still stale, as is the pick made after it.
    if (messages.isEmpty())
        QCOMPARE(staleGroups(), QString());
    else // "Да" stopped for the sex; its figures and the pick's stay as they were
        QCOMPARE(staleGroups(), stale);
}

// Creates the QApplication the widgets need and runs every slot above, each between init and
// cleanup.
QTEST_MAIN(TestHypovolemiaWindow)
#include "test_hypovolemia_window.moc"
