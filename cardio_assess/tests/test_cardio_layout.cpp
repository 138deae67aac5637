#include "house_style.h"
#include "main_form_driver.h"
#include "modal_answer.h"
#include "repunit.h"
#include "splash_picture.h"
#include "splashunit.h"

#include "testing/contrast_audit.h"
#include "testing/layout_audit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

namespace
{

int cursorX(const QLineEdit *box)
{
    return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
}

// What the shared audit leaves to this program: its text boxes. A read-only box shows its
// text whole, and a box that does not wrap its lines needs no sideways scrolling.
QStringList textBoxFaults(QWidget *window)
{
    QStringList faults;
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        if (!box->isVisible() || !box->isReadOnly() || box->text().isEmpty())
            continue;
        // The box scrolls its text as it paints; a text that fits puts the cursor at its end
        // as far from the start as the text is wide.
        box->end(false);
        box->repaint();
        const int end = cursorX(box);
        box->home(false);
        box->repaint();
        const int shown = end - cursorX(box);
        const int needed = box->fontMetrics().horizontalAdvance(box->text());
        if (shown < needed)
            faults.append(
                QStringLiteral("%1: text cut (needs %2, shows %3)").arg(box->objectName()).arg(needed).arg(shown));
    }
    for (QPlainTextEdit *box : window->findChildren<QPlainTextEdit *>()) {
        if (box->isVisible() && box->lineWrapMode() == QPlainTextEdit::NoWrap
            && box->horizontalScrollBar()->maximum() > 0)
            faults.append(box->objectName() + QStringLiteral(": lines wider than the box"));
    }
    return faults;
}

QStringList layoutFaultsOf(QWidget *window)
{
    if (!QTest::qWaitForWindowExposed(window))
        return { window->objectName() + QStringLiteral(" was not shown") };
    testing::LayoutAuditOptions options;
    options.checkScreenFit = !testing::largeFontRun();
    return testing::layoutFaults(window, options) + textBoxFaults(window);
}

// The longest texts the report carries: a long name and free texts typed where numbers belong.
ReportContent longReport()
{
    ReportContent content;
    // Over 180 characters.
    content.name = QStringLiteral(
        "Великорождественская Александра Мария Владиленовна Христофоровна урождённая "
        "Преображенская Константинопольская Голенищева Кутузова Ярославская Дмитриевна из рода Ростовских Суздальских");
    content.age = QStringLiteral("сорок пять лет и одиннадцать месяцев");
    content.systolic = QStringLiteral("120");
    content.diastolic = QStringLiteral("80");
    content.expectedSystolic = QStringLiteral("547");
    content.expectedDiastolic = QStringLiteral("362");
    content.mass = QStringLiteral("200");
    content.optimalMass = QStringLiteral("142");
    content.kerdoRating = QStringLiteral("Нормальный баланс");
    content.pulse = QStringLiteral("от семидесяти до ста двадцати ударов в минуту");
    content.height = QStringLiteral("сто семьдесят пять сантиметров без обуви");
    content.comments = QStringLiteral("Рекомендовано наблюдение\nПовторить через месяц");
    content.memberships = { 0.03125, 0.96875, 0, 0 };
    content.date = QStringLiteral("13.12.2026");
    return content;
}

} // namespace

using Audit = QStringList (*)(QWidget *);

// Every window of the program, shown with the longest texts its computations can give, at the
// font of the run: no text cut or covered, and at the default font every window fits the screen;
// under a dark desktop theme, every text on a colour of the program's own reads as under a light one.
class TestCardioLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void windowsShowEveryTextWhole_data();
    void windowsShowEveryTextWhole();
    void readableUnderADarkTheme_data();
    void readableUnderADarkTheme();

private:
    // Opens the window of the row (the main window computed from INPUTS) and audits it.
    static QStringList faultsOf(const QString &window, const QStringList &inputs, Audit audit);

    const QPalette m_desktop = QApplication::palette();
};

void TestCardioLayout::initTestCase()
{
    applyHouseStyle(*qobject_cast<QApplication *>(QCoreApplication::instance()));
}

void TestCardioLayout::cleanup()
{
    QApplication::setPalette(m_desktop);
}

void TestCardioLayout::windowsShowEveryTextWhole_data()
{
    QTest::addColumn<QString>("window");
    // For the main window: systolic, diastolic, pulse, mass, height and age, computed.
    QTest::addColumn<QStringList>("inputs");

    // The longest rating, "Нормальный баланс".
    QTest::newRow("MainForm, the first worked example")
        << "MainForm" << QStringList { "120", "80", "70", "70", "170", "45" };
    // The widest numbers: a Kerdo index of -500, pressures of 547 and 362.
    QTest::newRow("MainForm, the admissible extremes")
        << "MainForm" << QStringList { "250", "240", "40", "200", "100", "130" };
    QTest::newRow("HelpForm") << "HelpForm" << QStringList();
    QTest::newRow("AboutForm") << "AboutForm" << QStringList();
    QTest::newRow("RepForm with the longest texts") << "RepForm" << QStringList();
    QTest::newRow("SplashForm with the built-in picture") << "SplashForm" << QStringList();
}

QStringList TestCardioLayout::faultsOf(const QString &window, const QStringList &inputs, Audit audit)
{
    const auto shownFaults = [audit](QWidget *shown) {
        if (!QTest::qWaitForWindowExposed(shown))
            return QStringList { shown->objectName() + QStringLiteral(" was not shown") };
        return audit(shown);
    };
    QStringList faults;
    if (window == QLatin1String("RepForm")) {
        TRepForm report;
        report.fill(longReport());
        report.show();
        faults = shownFaults(&report);
    } else if (window == QLatin1String("SplashForm")) {
        TSplashForm splash(builtInSplashPicture());
        splash.show();
        faults = shownFaults(&splash);
    } else {
        MainFormDriver driver;
        if (window == QLatin1String("MainForm")) {
            const char *fields[] = { "Edit3", "Edit4", "Edit2", "Edit5", "Edit6", "Edit10" };
            for (int k = 0; k < inputs.size(); ++k)
                driver.setText(fields[k], inputs[k]);
            const QString message = driver.compute();
            if (!message.isEmpty())
                return { QStringLiteral("computing: ") + message };
            faults = shownFaults(&driver.form());
        } else {
            const char *opener = window == QLatin1String("HelpForm") ? "BitBtn2" : "BitBtn3";
            QString shown;
            const bool opened = answerModal([&] { driver.control<QPushButton>(opener)->click(); },
                [&](QWidget *modal) {
                    shown = modal->objectName();
                    faults = shownFaults(modal);
                    modal->close();
                });
            if (!opened || shown != window)
                return { window + QStringLiteral(" did not open") };
        }
    }
    return faults;
}

void TestCardioLayout::windowsShowEveryTextWhole()
{
    QFETCH(QString, window);
    QFETCH(QStringList, inputs);
    const QStringList faults = faultsOf(window, inputs, &layoutFaultsOf);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestCardioLayout::readableUnderADarkTheme_data()
{
    windowsShowEveryTextWhole_data();
}

void TestCardioLayout::readableUnderADarkTheme()
{
    QFETCH(QString, window);
    QFETCH(QStringList, inputs);
    QApplication::setPalette(testing::darkDesktopPalette());
    const QStringList faults = faultsOf(window, inputs, [](QWidget *shown) { return testing::hardToRead(shown); });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestCardioLayout)
#include "test_cardio_layout.moc"
