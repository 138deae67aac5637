#include "fluid_therapy/hbalans.h"
#include "fluid_therapy/hemorrfrm.h"
#include "fluid_therapy/infus0frm.h"
#include "fluid_therapy/infus1frm.h"
#include "fluid_therapy/infusfrm.h"
#include "playback/layout_audit.h"
#include "shell/authfrm.h"
#include "shell/single_window.h"
#include "shell/tvcmain.h"
#include "test_support.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <functional>
#include <utility>

// Every window of tavrel as a user meets it, its output fields holding the longest texts its computations can show:
// every text whole and no control over another, at the default font and at the 25 % larger one; the window fits a
// 1366 x 768 screen at the default font; and results change texts only, never the place or size of a control.

using namespace TestSupport;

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

private:
    static void windowTable();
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

// ----- Row kinds

// A window whose shown texts are given as they are (the clock, a verdict), or none for a window that computes nothing.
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
    return { std::move(open),
        { fill(QStringLiteral("-0,0008888888"), QStringLiteral("-0,000888888888888888")),
            fill(QStringLiteral("-8,888888E+37"), QStringLiteral("-8,88888888888888E-100")) },
        {} };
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
}

// Closed windows delete themselves later; let each test leave none behind.
void TestWindowLayouts::cleanup()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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

    playback::LayoutAuditOptions options;
    options.backdrops = window.backdrops;
    options.checkScreenFit = !playback::largeFontRun();
    QStringList faults = playback::layoutFaults(shown, options);
    for (qsizetype i = 0; i < window.fills.size(); ++i) {
        write(shown, window.fills[i]);
        for (const QString &fault : playback::layoutFaults(shown, options))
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

QTEST_MAIN(TestWindowLayouts)
#include "test_window_layouts.moc"
