/*
 * Drives the main assessment window through MainFormDriver and checks what the user sees after
 * each step. The driver's compute() returns an empty string on success and the text of the error
 * message box on failure, which each test compares with inputError. A success fills the result
 * fields, the membership chart and the form's class memberships, and enables the report button
 * BitBtn4. A failure empties the outputs but keeps the last memberships. Editing an input
 * afterwards marks the results stale. Separate tests cover the comments memo, the help and about
 * windows, keyboard scrolling in the help text and the exit button.
 */
#include "animated_picture.h"
#include "helpunit.h"
#include "main_form_driver.h"
#include "membership_chart.h"
#include "modal_answer.h"

#include "desktop/clock.h"
#include "desktop/results_copy.h"
#include "desktop/stale_figures.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace
{

// The expected return of a failed compute(): pipe-separated parts, with the numeric value of
// QMessageBox::Critical put in for %1.
const QString inputError = QStringLiteral("Error|Ошибка ввода.|%1|1").arg(int(QMessageBox::Critical));

// Reads the plotted points from the series named Series1 inside the chart control.
QList<QPointF> chartBars(const MainFormDriver &driver)
{
    const auto *view = driver.control<MembershipChart>("Chart1");
    const auto *series = view->findChild<desktop::ChartSeries *>(QStringLiteral("Series1"));
    // A missing series yields one point at (-1, -1), not an empty list. A chart without its series
    // therefore fails both the four-bar check and the isEmpty check instead of passing for an
    // emptied chart.
    return series ? series->points() : QList<QPointF> { QPointF(-1, -1) };
}

// The five outputs of one computation. They are emptied together on failure and counted together
// as stale, and std::size of this array is the expected stale count.
const char *const resultFields[] = { "Edit7", "Edit8", "Edit9", "Edit11", "Label14" };

} // namespace

class TestMainForm : public QObject
{
    Q_OBJECT

private slots:
    void startState();
    void tabOrderOfTheInputs();
    void successShowsResultsAndBars();
    void keyFiguresAreTheClassMemberships();
    void failureKeepsTheLastSuccess_data();
    void failureKeepsTheLastSuccess();
    void failureBeforeAnySuccessKeepsReportDisabled();
    void commentsBelongToThePatient_data();
    void commentsBelongToThePatient();
    void commentsKeptAcrossAFailedComputation();
    void commentsKeptAtTheFirstSuccess_data();
    void commentsKeptAtTheFirstSuccess();
    void resultsGoStale_data();
    void resultsGoStale();
    void helpWindowIsModalAndReadOnly();
    void helpScrollsFromTheKeyboard_data();
    void helpScrollsFromTheKeyboard();
    void aboutWindowShowsTheVersion();
    void exitStopsTheAnimation();
};

// Before any computation the memberships are all zero, the report is held back and the first
// option of each group is chosen.
void TestMainForm::startState()
{
    MainFormDriver driver;
    QCOMPARE(driver.form().objectName(), QStringLiteral("MainForm"));
    QCOMPARE(driver.form().windowTitle(), QStringLiteral("Norvik v4.0"));
    QCOMPARE(driver.text("Label14"), QString());
    QVERIFY(!driver.control<QPushButton>("BitBtn4")->isEnabled());
    QVERIFY(driver.control<QRadioButton>("RadioButton1")->isChecked());
    QVERIFY(driver.control<QRadioButton>("RadioButton4")->isChecked());
    QCOMPARE(driver.form().classMembership(), (Memberships { 0, 0, 0, 0 }));
    // Outputs are read-only and left out of Tab focus, which is why the tab order checked next
    // never lands on them.
    for (const char *output : { "Edit7", "Edit8", "Edit9", "Edit11" }) {
        const QLineEdit *edit = driver.control<QLineEdit>(output);
        QVERIFY2(edit->isReadOnly(), output);
        QVERIFY2(!(edit->focusPolicy() & Qt::TabFocus), output);
    }
}

void TestMainForm::tabOrderOfTheInputs()
{
    MainFormDriver driver;
    QApplication::setActiveWindow(&driver.form());
    QVERIFY(QTest::qWaitForWindowActive(&driver.form()));
    driver.control<QLineEdit>("Edit1")->setFocus();
    QStringList order { QApplication::focusWidget()->objectName() };
    // Nine Tab presses after the starting field give the ten names compared below.
    for (int i = 0; i < 9; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.append(QApplication::focusWidget()->objectName());
    }
    // Tab enters a group of options at its chosen one.
    QCOMPARE(order,
        (QStringList { "Edit1", "Edit3", "Edit4", "RadioButton1", "Edit2", "Edit6", "Edit5", "RadioButton4", "Edit10",
            "BitBtn1" }));
}

void TestMainForm::successShowsResultsAndBars()
{
    MainFormDriver driver;
    // The comment is typed before the first computation, so the check at the end also shows that
    // the first success keeps it.
    driver.enterExamplePatient();
    driver.setText("Memo1", QStringLiteral("прежний комментарий"));
    QCOMPARE(driver.compute(), QString());

    QCOMPARE(driver.text("Edit7"), QStringLiteral("126"));
    QCOMPARE(driver.text("Edit8"), QStringLiteral("80"));
    QCOMPARE(driver.text("Edit9"), QStringLiteral("71"));
    QCOMPARE(driver.text("Edit11"), QStringLiteral("-14"));
    QCOMPARE(driver.text("Label14"), QStringLiteral("Нормальный баланс"));
    const QList<QPointF> bars = chartBars(driver);
    QCOMPARE(bars.size(), 4);
    // One bar per class, centred at x = 1 to 4.
    for (int k = 0; k < 4; ++k)
        QCOMPARE(bars[k].x(), double(k + 1));
    QVERIFY(qAbs(bars[0].y() - 0.03125) < 1e-9);
    QVERIFY(qAbs(bars[1].y() - 0.96875) < 1e-9);
    QCOMPARE(bars[2].y(), 0.0);
    QCOMPARE(bars[3].y(), 0.0);
    QCOMPARE(driver.text("Memo1"), QStringLiteral("прежний комментарий"));
    QVERIFY(driver.control<QPushButton>("BitBtn4")->isEnabled());
}

// What an assessment comes to is the patient's membership of each class: the window's key
// figures, lines of its copy of results; a failed computation leaves none.
void TestMainForm::keyFiguresAreTheClassMemberships()
{
    MainFormDriver driver;
    // With no computation yet there are no key figures at all, not four zero lines.
    QCOMPARE(desktop::keyFigureLines(&driver.form()), QStringList());
    driver.enterExamplePatient();
    QCOMPARE(driver.compute(), QString());
    const QStringList lines = desktop::keyFigureLines(&driver.form());
    // Memberships are rounded to two decimals with a decimal comma: 0.03125 shows as 0,03 and
    // 0.96875 as 0,97.
    QCOMPARE(lines,
        QStringList({ "Принадлежность к классу I: 0,03", "Принадлежность к классу II: 0,97",
            "Принадлежность к классу III: 0,00", "Принадлежность к классу IV: 0,00" }));
    // The key figure lines must appear word for word, each as its own line, in the copied results
    // text.
    const QStringList copy = desktop::resultsCopyText(&driver.form(), desktop::clockNow()).split(u'\n');
    for (const QString &line : lines)
        QVERIFY2(copy.contains(line), qPrintable(line));
}

void TestMainForm::failureKeepsTheLastSuccess_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("text");

    // Each row breaks one input of the example patient. Empty text, or a fraction in a field that
    // takes whole numbers, fails to parse.
    QTest::newRow("empty pulse") << QByteArray("Edit2") << "";
    QTest::newRow("fractional mass") << QByteArray("Edit5") << "70.5";
    QTest::newRow("age with a full stop") << QByteArray("Edit10") << "40.5";
    // Systolic 251 is one past the 40..250 range listed in the help text, and height 99 is one
    // below 100..250.
    QTest::newRow("systolic 251") << QByteArray("Edit3") << "251";
    // With the example systolic of 120, a diastolic of 111 leaves a difference of 9, which is
    // rejected.
    QTest::newRow("pressure difference 9") << QByteArray("Edit4") << "111";
    QTest::newRow("height 99") << QByteArray("Edit6") << "99";
}

void TestMainForm::failureKeepsTheLastSuccess()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, text);
    MainFormDriver driver;
    driver.enterExamplePatient();
    QCOMPARE(driver.compute(), QString());
    // Saved so the test can show that the failure below leaves the memberships of this success
    // untouched.
    const Memberships success = driver.form().classMembership();
    driver.setText("Memo1", QStringLiteral("комментарий врача"));

    driver.setText(field.constData(), text);
    QCOMPARE(driver.compute(), inputError);

    for (const char *output : resultFields)
        QVERIFY2(driver.text(output).isEmpty(), output);
    // The chart is cleared even though the memberships survive, so no stale figures are shown
    // beside bad inputs.
    QVERIFY(chartBars(driver).isEmpty());
    QCOMPARE(driver.form().classMembership(), success);
    QCOMPARE(driver.text("Memo1"), QStringLiteral("комментарий врача"));
    // The report would print those memberships beside the new inputs: it waits for the next
    // success.
    QVERIFY(!driver.control<QPushButton>("BitBtn4")->isEnabled());
    // Only a new success enables the report again.
    driver.enterExamplePatient();
    QCOMPARE(driver.compute(), QString());
    QVERIFY(driver.control<QPushButton>("BitBtn4")->isEnabled());
}

void TestMainForm::resultsGoStale_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("text"); // for an option button: empty, it is clicked
    QTest::addColumn<QString>("putBack"); // the text, or the option clicked back
    QTest::addColumn<bool>("stale");

    // Each row changes one control from the example patient's value and later restores it.
    // Restoring 120 systolic must make the results current again without a new computation.
    QTest::newRow("systolic") << QByteArray("Edit3") << "130"
                              << "120" << true;
    QTest::newRow("diastolic") << QByteArray("Edit4") << "85"
                               << "80" << true;
    QTest::newRow("pulse") << QByteArray("Edit2") << "75"
                           << "70" << true;
    QTest::newRow("mass") << QByteArray("Edit5") << "75"
                          << "70" << true;
    QTest::newRow("height") << QByteArray("Edit6") << "160"
                            << "170" << true;
    QTest::newRow("age") << QByteArray("Edit10") << "46"
                         << "45" << true;
    // For option rows the changed field is the button clicked, and putBack names the button that
    // restores the old choice.
    QTest::newRow("sex") << QByteArray("RadioButton2") << ""
                         << "RadioButton1" << true;
    QTest::newRow("constitution") << QByteArray("RadioButton5") << ""
                                  << "RadioButton4" << true;
    // The name and the comments are not inputs of the results, so changing them marks nothing
    // stale.
    QTest::newRow("the name, no input of the results") << QByteArray("Edit1") << "Петров"
                                                       << "Иванов Иван Иванович" << false;
    QTest::newRow("the comments") << QByteArray("Memo1") << "контроль"
                                  << "" << false;
}

// Every input of the results changed alone greys them all, put back or computed again they are
// current; an input error empties them, and nothing is stale.
void TestMainForm::resultsGoStale()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, text);
    QFETCH(QString, putBack);
    QFETCH(bool, stale);
    MainFormDriver driver;
    driver.enterExamplePatient();
    QCOMPARE(driver.compute(), QString());
    const auto staleOnes = [&driver] {
        int count = 0;
        for (const char *output : resultFields)
            count += desktop::StaleFigures::isStale(driver.control<QWidget>(output)) ? 1 : 0;
        return count;
    };
    const auto change = [&driver](const QByteArray &name, const QString &text) {
        // A control found as an option button is clicked; any other name gets its text set.
        if (auto *option = driver.control<QRadioButton>(name.constData()))
            option->click();
        else
            driver.setText(name.constData(), text);
    };
    // The chart drawn grey and the report held back, with a tooltip saying why, while the
    // results are stale.
    const auto shownAs = [&driver](bool staleResults) {
        const auto *report = driver.control<QPushButton>("BitBtn4");
        QCOMPARE(driver.control<MembershipChart>("Chart1")->isStale(), staleResults);
        QCOMPARE(report->isEnabled(), !staleResults);
        QCOMPARE(report->toolTip(), staleResults ? QString::fromUtf8(reportWaitsToolTip) : QString());
    };
    QCOMPARE(staleOnes(), 0);
    shownAs(false);

    change(field, text);
    QCOMPARE(staleOnes(), stale ? int(std::size(resultFields)) : 0);
    shownAs(stale);
    // An empty text means the row is an option, so the control to act on is the one named by
    // putBack. Otherwise the same field gets the putBack text.
    change(text.isEmpty() ? putBack.toLatin1() : field, putBack);
    QCOMPARE(staleOnes(), 0);
    shownAs(false);

    // Changing again and computing also clears staleness, since the new results match the inputs.
    change(field, text);
    QCOMPARE(driver.compute(), QString());
    QCOMPARE(staleOnes(), 0);
    shownAs(false);

    // A mass of 70.5 fails to parse. The failure empties every result, so nothing remains to be
    // stale: the chart is not grey and the tooltip is cleared, yet the report stays disabled.
    change(QByteArray("Edit5"), QStringLiteral("70.5"));
    QCOMPARE(driver.compute(), inputError);
    QCOMPARE(staleOnes(), 0);
    QVERIFY(!driver.control<MembershipChart>("Chart1")->isStale());
    QVERIFY(!driver.control<QPushButton>("BitBtn4")->isEnabled());
    QCOMPARE(driver.control<QPushButton>("BitBtn4")->toolTip(), QString());
}

void TestMainForm::commentsBelongToThePatient_data()
{
    QTest::addColumn<QStringList>("changes"); // "Control=text" between two computations
    QTest::addColumn<bool>("kept");

    // Rows pair a list of "Control=text" edits with whether the comments survive the second
    // computation.
    QTest::newRow("pulse corrected") << QStringList { "Edit2=72" } << true;
    QTest::newRow("every figure changed, same name")
        << QStringList { "Edit3=130", "Edit4=85", "Edit5=80", "Edit6=180", "Edit10=50" } << true;
    QTest::newRow("new name") << QStringList { "Edit1=Петров Петр" } << false;
    QTest::newRow("name emptied") << QStringList { "Edit1=" } << false;
    // The name is compared case-sensitively: a change of case alone counts as a new patient.
    QTest::newRow("name changed in case only") << QStringList { "Edit1=иванов иван иванович" } << false;
}

// A recomputation for the same name keeps the comments written for that patient; a new
// name is a new patient, whose comments start empty.
void TestMainForm::commentsBelongToThePatient()
{
    QFETCH(QStringList, changes);
    QFETCH(bool, kept);
    MainFormDriver driver;
    driver.enterExamplePatient();
    QCOMPARE(driver.compute(), QString());
    driver.setText("Memo1", QStringLiteral("Рекомендовано наблюдение"));
    for (const QString &change : std::as_const(changes))
        driver.setText(change.section(u'=', 0, 0).toLatin1().constData(), change.section(u'=', 1));
    QCOMPARE(driver.compute(), QString());
    QCOMPARE(driver.text("Memo1"), kept ? QStringLiteral("Рекомендовано наблюдение") : QString());
}

void TestMainForm::commentsKeptAcrossAFailedComputation()
{
    MainFormDriver driver;
    driver.enterExamplePatient();
    QCOMPARE(driver.compute(), QString());
    driver.setText("Memo1", QStringLiteral("Рекомендовано наблюдение"));
    // A pulse of 39 is one below the 40..150 range, so the next computation fails while the name
    // stays the same.
    driver.setText("Edit2", QStringLiteral("39"));
    QCOMPARE(driver.compute(), inputError);
    driver.setText("Edit2", QStringLiteral("72"));
    QCOMPARE(driver.compute(), QString());
    // The failed computation in between does not count as a new patient, so the comments survive.
    QCOMPARE(driver.text("Memo1"), QStringLiteral("Рекомендовано наблюдение"));
}

void TestMainForm::commentsKeptAtTheFirstSuccess_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("failureFirst");

    QTest::newRow("with a name") << QStringLiteral("Иванов Иван Иванович") << false;
    // An empty name still counts as a patient, and its comments are kept at the first success.
    QTest::newRow("without a name") << QString() << false;
    QTest::newRow("with a name, after a failed computation") << QStringLiteral("Иванов Иван Иванович") << true;
    QTest::newRow("without a name, after a failed computation") << QString() << true;
}

// Complaints typed into the comments while the inputs are entered belong to the patient of
// the first success of the run, whatever the name; the next name starts afresh.
void TestMainForm::commentsKeptAtTheFirstSuccess()
{
    QFETCH(QString, name);
    QFETCH(bool, failureFirst);
    MainFormDriver driver;
    driver.enterExamplePatient();
    driver.setText("Edit1", name);
    driver.setText("Memo1", QStringLiteral("Жалобы на головную боль"));
    // The failure happens before any success, so the first success still comes after it and keeps
    // the memo.
    if (failureFirst) {
        driver.setText("Edit2", QStringLiteral("39"));
        QCOMPARE(driver.compute(), inputError);
        driver.setText("Edit2", QStringLiteral("70"));
    }
    QCOMPARE(driver.compute(), QString());
    QCOMPARE(driver.text("Memo1"), QStringLiteral("Жалобы на головную боль"));
    // Appending a suffix always gives a different name, even when the original is empty. The next
    // success therefore clears the memo.
    driver.setText("Edit1", name + QStringLiteral(" (другой)"));
    QCOMPARE(driver.compute(), QString());
    QCOMPARE(driver.text("Memo1"), QString());
}

void TestMainForm::failureBeforeAnySuccessKeepsReportDisabled()
{
    MainFormDriver driver;
    driver.enterExamplePatient();
    driver.setText("Edit2", QStringLiteral("39"));
    QCOMPARE(driver.compute(), inputError);
    QVERIFY(!driver.control<QPushButton>("BitBtn4")->isEnabled());
    // A failure before any success leaves the memberships at their start values of zero.
    QCOMPARE(driver.form().classMembership(), (Memberships { 0, 0, 0, 0 }));
}

void TestMainForm::helpWindowIsModalAndReadOnly()
{
    MainFormDriver driver;
    // Opening twice checks that the help dialog can be shown again after it has been closed.
    for (int opening = 0; opening < 2; ++opening) {
        QString title;
        QString text;
        bool readOnly = false;
        // answerModal clicks the help button, and the second lambda gets the modal widget; it
        // reads the dialog and closes it with its BitBtn1.
        const bool opened = answerModal([&] { driver.control<QPushButton>("BitBtn2")->click(); },
            [&](QWidget *modal) {
                title = modal->windowTitle();
                const auto *memo = modal->findChild<QPlainTextEdit *>("Memo1");
                text = memo->toPlainText();
                readOnly = memo->isReadOnly();
                modal->findChild<QPushButton *>("BitBtn1")->click();
            });
        QVERIFY(opened);
        QCOMPARE(title, QStringLiteral("Справка"));
        QVERIFY(readOnly);
        for (const char *line :
            { "Для чего предназначена программа", "Как пользоваться программой", "Как оценивать результат", "Внимание!",
                "Диапазон допустимых значений исходных данных:", "  Пульс 40..150\n", "  Систолическое АД 40..250\n",
                "  Диастолическое АД 30..240\n", "  Возраст 13..130\n", "  Масса тела 30..200\n", "  Рост 100..250\n" })
            QVERIFY2(text.contains(QString::fromUtf8(line)), line);
        // After closing, the help dialog is still a child of the form named HelpForm, only hidden.
        QVERIFY(!driver.form().findChild<QDialog *>(QStringLiteral("HelpForm"))->isVisible());
    }
}

namespace
{
// Where the help text stands, from its start or its end, in lines of the scroll bar.
enum class HelpPlace { Top, LineDown, TwoLinesDown, Bottom, LineUp, TwoLinesUp };

// Turns a place into a scroll bar value. For a maximum of 500 and a single step of 20, LineUp
// gives 480 and TwoLinesUp gives 460.
int scrollValue(const QScrollBar *bar, HelpPlace place)
{
    switch (place) {
    case HelpPlace::Top:
        return 0;
    case HelpPlace::LineDown:
        return bar->singleStep();
    case HelpPlace::TwoLinesDown:
        return 2 * bar->singleStep();
    case HelpPlace::Bottom:
        return bar->maximum();
    case HelpPlace::LineUp:
        return bar->maximum() - bar->singleStep();
    case HelpPlace::TwoLinesUp:
        return bar->maximum() - 2 * bar->singleStep();
    }
    // Reached only for a value outside the enumerators, giving a position no scroll bar has.
    return -1;
}
} // namespace

// Registers HelpPlace with the meta-type system so it can serve as a QTest data column.
Q_DECLARE_METATYPE(HelpPlace)

void TestMainForm::helpScrollsFromTheKeyboard_data()
{
    QTest::addColumn<HelpPlace>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // The text ends between these two places, both included: a page goes farther than a line
    // and, in a text of more than two pages, not the whole way.
    QTest::addColumn<HelpPlace>("to");
    QTest::addColumn<HelpPlace>("toFarthest");

    QTest::newRow("Down") << HelpPlace::Top << int(Qt::Key_Down) << 0 << HelpPlace::LineDown << HelpPlace::LineDown;
    // Page Down must land somewhere from two lines below the top up to one line above the bottom.
    QTest::newRow("Page Down") << HelpPlace::Top << int(Qt::Key_PageDown) << 0 << HelpPlace::TwoLinesDown
                               << HelpPlace::LineUp;
    QTest::newRow("Ctrl+End") << HelpPlace::Top << int(Qt::Key_End) << int(Qt::ControlModifier) << HelpPlace::Bottom
                              << HelpPlace::Bottom;
    QTest::newRow("Up") << HelpPlace::Bottom << int(Qt::Key_Up) << 0 << HelpPlace::LineUp << HelpPlace::LineUp;
    QTest::newRow("Page Up") << HelpPlace::Bottom << int(Qt::Key_PageUp) << 0 << HelpPlace::TwoLinesUp
                             << HelpPlace::LineDown;
    QTest::newRow("Ctrl+Home") << HelpPlace::Bottom << int(Qt::Key_Home) << int(Qt::ControlModifier) << HelpPlace::Top
                               << HelpPlace::Top;
}

void TestMainForm::helpScrollsFromTheKeyboard()
{
    QFETCH(HelpPlace, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(HelpPlace, to);
    QFETCH(HelpPlace, toFarthest);

    // The help window is built on its own here, so its scrolling is tested without the main form.
    THelpForm help;
    help.show();
    QApplication::setActiveWindow(&help);
    QVERIFY(QTest::qWaitForWindowActive(&help));
    auto *memo = help.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    memo->setFocus();
    QScrollBar *bar = memo->verticalScrollBar();
    // The text is over two boxes long, or a page would reach its end.
    QVERIFY(bar->maximum() > bar->pageStep() + 2);
    // Places the text at the row's start position before the key is sent.
    bar->setValue(scrollValue(bar, from));

    QTest::keyClick(memo, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    const int nearest = scrollValue(bar, to);
    const int farthest = scrollValue(bar, toFarthest);
    // For Page Up the bounds arrive reversed, since TwoLinesUp is larger than LineDown, hence qMin
    // and qMax. With a maximum of 500 and a step of 20, the value must lie from 20 to 460.
    QVERIFY2(qMin(nearest, farthest) <= bar->value() && bar->value() <= qMax(nearest, farthest),
        qPrintable(QStringLiteral("at %1, expected %2 to %3").arg(bar->value()).arg(nearest).arg(farthest)));
    // Scroll keys must move the text without closing the help window.
    QVERIFY(help.isVisible());
}

void TestMainForm::aboutWindowShowsTheVersion()
{
    MainFormDriver driver;
    QString title;
    QString text;
    const bool opened = answerModal([&] { driver.control<QPushButton>("BitBtn3")->click(); },
        [&](QWidget *modal) {
            title = modal->windowTitle();
            text = modal->findChild<QLabel *>("Label1")->text();
            modal->findChild<QPushButton *>("BitBtn1")->click();
        });
    QVERIFY(opened);
    QCOMPARE(title, QStringLiteral("О программе"));
    // Only the start of the label is fixed: the name, the version line with its date, then a blank
    // line.
    QVERIFY(text.startsWith(QStringLiteral("Norvik\nVer. 4.0 от 03.09.2002\n\n")));
}

void TestMainForm::exitStopsTheAnimation()
{
    MainFormDriver driver;
    auto *animation = driver.control<AnimatedPicture>("RxGIFAnimator1");
    QVERIFY(animation->isRunning());
    // BitBtn5 stops the animation, disables it and hides the form.
    driver.control<QPushButton>("BitBtn5")->click();
    QVERIFY(!animation->isRunning());
    QVERIFY(!animation->isEnabled());
    QVERIFY(!driver.form().isVisible());
}

// Supplies main(), which creates the application object and runs every private slot as a test.
QTEST_MAIN(TestMainForm)
#include "test_cardio_main_form.moc"
