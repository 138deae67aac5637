#include "dosing/doza.h"
#include "dosing/form2.h"
#include "dosing/form4.h"
#include "fluid_therapy/hbalans.h"
#include "fluid_therapy/hemorrfrm.h"
#include "fluid_therapy/infus0frm.h"
#include "fluid_therapy/infus1frm.h"
#include "fluid_therapy/infusfrm.h"
#include "nutrition/nutrition_factors.h"
#include "nutrition/trof1.h"
#include "patients/patient_session.h"
#include "patients/windows/journal_window.h"
#include "patients/windows/patient_window.h"
#include "scores/apach.h"
#include "scores/gsc.h"
#include "scores/sofa.h"
#include "shell/authfrm.h"
#include "shell/numeric_rules.h"
#include "shell/single_window.h"
#include "shell/steady_layout.h"
#include "shell/tvcmain.h"
#include "test_support.h"
#include "testing/contrast_audit.h"
#include "testing/layout_audit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <utility>

// Every window of tavrel as a user meets it, its output fields holding the longest texts its computations can show:
// every text whole and no control over another, at the default font and at the 25 % larger one; the window fits a
// 1366 x 768 screen at the default font; results change texts only, never the place or size of a control; and under a
// dark desktop theme every text on a colour of the program's own is as readable as under a light one.

using namespace test_support;

namespace
{

// Output fields and the texts put into them at once.
using Fill = QList<std::pair<const char *, QString>>;

struct WindowCase {
    std::function<QWidget *()> open;
    // Each fill is audited in turn, on top of the ones before it.
    QList<Fill> fills;
    // Controls that others lie on by design.
    QStringList backdrops;
};

} // namespace

Q_DECLARE_METATYPE(WindowCase)

class TestWindowLayouts : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void textsWhole_data();
    void textsWhole();
    void resultsMoveNothing_data();
    void resultsMoveNothing();
    void readableUnderADarkTheme_data();
    void readableUnderADarkTheme();

private:
    static void windowTable();

    const QPalette m_desktop = QApplication::palette();
};

namespace
{

template <class Window> QWidget *opened()
{
    return openSingleWindow<Window>();
}

QWidget *openedMainWindow()
{
    auto *window = new TvcMain;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

void click(QWidget *window, const char *button)
{
    control<QAbstractButton>(window, button)->click();
}

// A pick from a list, as the mouse makes it: the list's pick event follows.
void pick(QWidget *window, const char *list, const QString &item)
{
    auto *combo = control<QComboBox>(window, list);
    const int index = combo->findText(item, Qt::MatchExactly);
    if (index < 0)
        qFatal("no item %s in %s", qPrintable(item), list);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// A window that another window opens, opened the way a person opens it.
std::function<QWidget *()> openedBy(std::function<QWidget *()> opener, const char *button, const char *name)
{
    return [opener, button, name] {
        click(opener(), button);
        return openWindow(QString::fromLatin1(name));
    };
}

std::function<QWidget *()> nutritionWindow(const char *option, const char *name)
{
    return [option, name] {
        QWidget *trof1 = opened<Trof1>();
        click(trof1, option);
        click(trof1, "Command2");
        return openWindow(QString::fromLatin1(name));
    };
}

// A window with a mode list, in one of its modes.
template <class Window> std::function<QWidget *()> inMode(const char *mode)
{
    return [mode] {
        QWidget *window = opened<Window>();
        pick(window, "Combo1", QString::fromUtf8(mode));
        return window;
    };
}

std::function<QWidget *()> referencePage(const char *band, const char *name)
{
    return [band, name] {
        QWidget *form4 = opened<Form4>();
        pick(form4, "Combo1", QString::fromUtf8(band));
        click(form4, "Command2");
        return openWindow(QString::fromLatin1(name));
    };
}

// ----- Row kinds

// A window whose shown texts are given as they are (the clock, a list's verdict), or none for a window that computes
// nothing.
WindowCase withTexts(std::function<QWidget *()> open, const QList<Fill> &fills, const QStringList &backdrops = {})
{
    return { std::move(open), fills, backdrops };
}

// A calculator whose outputs show numbers written by SingleText or DoubleText: each output gets the widest number its
// rule writes, once in positional form (the most leading zeros) and once in exponent form (the longest exponent).
WindowCase withNumbers(std::function<QWidget *()> open, std::initializer_list<const char *> singleOutputs,
    std::initializer_list<const char *> doubleOutputs)
{
    const auto fill = [&](const QString &single, const QString &dbl) {
        Fill texts;
        for (const char *output : singleOutputs)
            texts.append({ output, single });
        for (const char *output : doubleOutputs)
            texts.append({ output, dbl });
        return texts;
    };
    const QStringList singles = widestSingleTexts(QLocale());
    const QStringList doubles = widestDoubleTexts(QLocale());
    return { std::move(open), { fill(singles[0], doubles[0]), fill(singles[1], doubles[1]) }, {} };
}

// A row with more fills after its own: texts that are no numbers, each audited in turn.
WindowCase plus(WindowCase row, const QList<Fill> &more)
{
    row.fills += more;
    return row;
}

// One fill per text, each putting that text into the output.
QList<Fill> eachOf(const char *output, const QStringList &texts)
{
    QList<Fill> fills;
    for (const QString &text : texts)
        fills.append({ { output, text } });
    return fills;
}

// Every control of the window with its place in the window, "name x,y wxh".
QStringList placesIn(const QWidget *window)
{
    QStringList places { QStringLiteral("window %1x%2").arg(window->width()).arg(window->height()) };
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        if (control->objectName().isEmpty() || !control->isVisible())
            continue;
        const QRect place(control->mapTo(window, QPoint()), control->size());
        places << QStringLiteral("%1 %2,%3 %4x%5")
                      .arg(control->objectName())
                      .arg(place.x())
                      .arg(place.y())
                      .arg(place.width())
                      .arg(place.height());
    }
    return places;
}

// An empty store of the test's own, for the kit's windows over the patients.
patients::PatientSession &patientSession()
{
    static QTemporaryDir folder;
    static auto *session
        = new patients::PatientSession(folder.filePath(QStringLiteral("patients.sqlite")), false, qApp);
    return *session;
}

// The kit's patient window, as the menu "Пациент" opens it.
QWidget *openedPatientWindow()
{
    auto *window = new patients::PatientWindow(patientSession());
    window->show();
    return window;
}

// The kit's journal window, as the menu "Журнал расчетов" opens it.
QWidget *openedJournalWindow()
{
    auto *window = new patients::JournalWindow(patientSession());
    window->show();
    return window;
}

void write(QWidget *window, const Fill &fill)
{
    for (const auto &[output, text] : fill)
        control<QLabel>(window, output)->setText(text);
    // As a user sees it: the layouts have answered the new texts.
    QApplication::processEvents();
}

} // namespace

void TestWindowLayouts::windowTable()
{
    QTest::addColumn<WindowCase>("window");

    // shell
    QTest::newRow("tvcmain") << withTexts(&openedMainWindow,
        { { { "Label1", QStringLiteral("23:58:58") }, { "Label2", QStringLiteral("28.08.2028") } } },
        { QStringLiteral("Image1") });
    QTest::newRow("authFrm") << withTexts(&opened<AuthFrm>, {});
    QTest::newRow("patient") << withTexts(&openedPatientWindow, {});
    QTest::newRow("journal") << withTexts(&openedJournalWindow, {});

    // fluid_therapy
    QTest::newRow("infus0frm") << withNumbers(
        &opened<Infus0Frm>, { "Label18", "Label21", "Label25" }, { "Label19", "Label20", "Label27" });
    QTest::newRow("infusFrm") << withNumbers(
        &opened<InfusFrm>, { "Label21", "Label34" }, { "Label35", "Label36", "Label27", "Label30" });
    QTest::newRow("infus1frm") << withNumbers(
        &opened<Infus1Frm>, { "Label9", "Label17", "Label18", "Label19", "Label11" }, {});
    QTest::newRow("hbalans") << withNumbers(&opened<Hbalans>, { "Label11", "Label13" }, { "Label15", "Label17" });
    QTest::newRow("hemorrfrm") << withNumbers(
        &opened<HemorrFrm>, { "Label10", "Label11", "Label12", "Label13", "Label14", "Label15" }, {});
    // nutrition
    QTest::newRow("trof1") << plus(
        withNumbers(&opened<Trof1>,
            { "Label10", "Label11", "Label13", "Label15", "Label17", "Label21", "Label18", "Label26" }, {}),
        eachOf("Label24", trofic::nutritionalStates()));
    QTest::newRow("pep") << withNumbers(nutritionWindow("Option1", "pep"),
        { "Label2", "Label4", "Label6", "Label9", "Label10", "Label11", "Label14" }, {});
    QTest::newRow("epit") << withTexts(nutritionWindow("Option2", "epit"),
        { { { "Label3", widestLongTexts().constFirst() }, { "Label5", QStringLiteral("150") } } });
    QTest::newRow("spit") << plus(
        withNumbers(nutritionWindow("Option3", "spit"),
            { "Label10", "Label11", "Label12", "Label13", "Label14", "Label15", "Label16", "Label17" }, {}),
        eachOf("Label18", { QStringLiteral("120"), QStringLiteral("150") }));

    // dosing
    for (const char *mode :
        { "мкгр\\кг\\мин", "мкгр\\мин", "мл\\час из мкгр\\кг\\мин", "мл\\час из мкгр\\мин", "мг,мл,%", "капли\\мин" })
        QTest::addRow("doza %s", mode) << withNumbers(inMode<Doza>(mode), { "Label7", "Label9" }, {});
    for (const char *mode : { "Расчет к-ва мг.", "Расчет к-ва мл.", "Расчет концентрации (%)" }) {
        QTest::addRow("Form2 %s", mode) << withNumbers(
            inMode<Form2>(mode), { "Label8", "Label9", "Label10", "Label16", "Label20" }, {});
    }
    QTest::newRow("Form4") << withTexts(openedBy(&opened<Form2>, "Command7", "Form4"), {});
    QTest::newRow("Form3") << withTexts(referencePage("0-5", "Form3"), {});
    QTest::newRow("Form5") << withTexts(referencePage("6-10", "Form5"), {});
    QTest::newRow("Form6") << withTexts(referencePage("10-15", "Form6"), {});
    QTest::newRow("Form7") << withTexts(referencePage(">15", "Form7"), {});
    QTest::newRow("Form1") << withTexts(referencePage("любая", "Form1"), {});

    // scores
    const QList<Fill> lowestComaScore { { { "Label2", QStringLiteral("3") } } };
    QTest::newRow("gsc") << withTexts(&opened<Gsc>, lowestComaScore);
    QTest::newRow("gscap") << withTexts(openedBy(&opened<Apach>, "Command3", "gscap"), lowestComaScore);
    QTest::newRow("gscsofa") << withTexts(openedBy(&opened<Sofa>, "Command2", "gscsofa"), lowestComaScore);
    QTest::newRow("apach") << plus(withNumbers(&opened<Apach>, { "sad", "Label8", "Label20", "Label22" }, {}),
        { { { "Label19", QStringLiteral("APACHE-II :") },
            { "Label21", QStringLiteral("Вероятность летального исхода :") }, { "Label23", QStringLiteral("%") } } });
    QTest::newRow("sofa") << plus(withNumbers(&opened<Sofa>, { "Label7" }, {}),
        { { { "Label8", QStringLiteral("15") }, { "Label9", QStringLiteral("4") }, { "Label10", QStringLiteral("4") },
            { "Label11", QStringLiteral("4") }, { "Label12", QStringLiteral("4") }, { "Label13", QStringLiteral("4") },
            { "Label14", QStringLiteral("4") }, { "Label16", QStringLiteral("24") } } });
}

// Closed windows delete themselves later; let each test leave none behind.
void TestWindowLayouts::cleanup()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::setPalette(m_desktop);
}

void TestWindowLayouts::textsWhole_data()
{
    windowTable();
}

void TestWindowLayouts::textsWhole()
{
    QFETCH(WindowCase, window);
    QWidget *shown = window.open();
    QVERIFY(QTest::qWaitForWindowExposed(shown));

    testing::LayoutAuditOptions options;
    options.backdrops = window.backdrops;
    options.checkScreenFit = !testing::largeFontRun();
    QStringList faults = testing::layoutFaults(shown, options);
    for (qsizetype i = 0; i < window.fills.size(); ++i) {
        write(shown, window.fills[i]);
        for (const QString &fault : testing::layoutFaults(shown, options))
            faults << QStringLiteral("fill %1: %2").arg(i + 1).arg(fault);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestWindowLayouts::resultsMoveNothing_data()
{
    windowTable();
}

void TestWindowLayouts::resultsMoveNothing()
{
    QFETCH(WindowCase, window);
    QWidget *shown = window.open();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QApplication::processEvents();

    const QStringList opening = placesIn(shown);
    for (const Fill &fill : window.fills) {
        write(shown, fill);
        QCOMPARE(placesIn(shown), opening);
    }
}

void TestWindowLayouts::readableUnderADarkTheme_data()
{
    windowTable();
}

void TestWindowLayouts::readableUnderADarkTheme()
{
    QFETCH(WindowCase, window);
    QApplication::setPalette(testing::darkDesktopPalette());
    QWidget *shown = window.open();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    write(shown, window.fills.value(0));

    const QStringList faults = testing::hardToRead(shown);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(TestWindowLayouts)
#include "test_window_layouts.moc"
