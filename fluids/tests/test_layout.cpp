#include "fluids/hypovolemia.h"
#include "fluids/shock_index_chart.h"

#include "testing/contrast_audit.h"
#include "testing/layout_audit.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>

// The workbench's windows as a user sees them, at the default and at the larger font: with
// the widest results it computes no text is cut and no control lies over another, the
// window fits a small screen (at the default font), and results arriving move nothing.
class TestFluidsLayout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyTextShowsWhole_data();
    void everyTextShowsWhole();
    void resultsMoveNothing_data();
    void resultsMoveNothing();
    void windowOpensAtItsSize();
    void tabsAndSexButtonsKeepTheirSizes_data();
    void tabsAndSexButtonsKeepTheirSizes();
    void tabsShowAsButtons_data();
    void tabsShowAsButtons();
    void readableUnderADarkTheme_data();
    void readableUnderADarkTheme();
    void keepsTheLightLookOfAPlainDesktop();

private:
    template <typename T> T *control(const char *name) { return m_window->findChild<T *>(QLatin1String(name)); }
    // The computations of the window, each with the widest figures it can show.
    void run(const QString &step);
    void bringForward(const QString &caption);
    QWidget *openAbout();
    // The window a row of everyTextShowsWhole_data asks for: the workbench filled with every
    // result or not, the page brought forward, or the about window; null on a failure.
    QWidget *shownAsTheRowAsks();
    // Every visible control's place in the window, and the window's own size.
    QMap<QString, QRect> geometries() const;

    TfrmHypovolemia *m_window = nullptr;
    const QPalette m_desktop = QApplication::palette();
};

namespace
{

// The layouts as they settle after texts changed or a page came forward.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QString rectText(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

void TestFluidsLayout::init()
{
    m_window = new TfrmHypovolemia;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestFluidsLayout::cleanup()
{
    delete m_window;
    m_window = nullptr;
    QApplication::setPalette(m_desktop);
}

void TestFluidsLayout::run(const QString &step)
{
    if (step == QLatin1String("yes")) {
        // The heaviest patient the workbench takes: 3 m tall, a body-mass index just under the
        // 40 that would put the ideal mass in place: the longest compartment texts.
        control<QLineEdit>("txtkg")->setText(QStringLiteral("359.99"));
        control<QLineEdit>("txtcm")->setText(QStringLiteral("300"));
        if (!control<QToolButton>("sbSex1")->isChecked())
            control<QToolButton>("sbSex1")->click();
        control<QToolButton>("sbYes")->click();
        QVERIFY(control<QLabel>("lblBL1")->text().startsWith(QStringLiteral("ОЦК  25199")));
    } else if (step == QLatin1String("pick")) {
        // The top of the shock index: the largest loss, and blood added to the plan.
        auto *chart = control<ShockIndexChart>("Chart2");
        const QPointF pick = chart->positionOf(QPointF(139, 31));
        QMouseEvent press(
            QEvent::MouseButtonPress, pick, chart->mapToGlobal(pick), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(chart, &press);
        QCOMPARE(control<QLabel>("lblBL7")->text(), QStringLiteral("класс IV \n (массивная)"));
        QVERIFY(!control<QLabel>("lblBloodAdd2")->text().isEmpty());
    } else if (step == QLatin1String("sectors")) {
        control<QLineEdit>("txtSolVolum")->setText(QStringLiteral("99999.9"));
        control<QToolButton>("sbCalculate")->click();
        QVERIFY(control<QLabel>("lblSol2")->text().startsWith(QStringLiteral("99999")));
    } else if (step == QLatin1String("calculators")) {
        for (const char *calculator : { "sbGG1", "sbGG2", "sbGG3", "sbGG4" })
            control<QToolButton>(calculator)->click();
        QVERIFY(!control<QLabel>("lblGG4")->text().isEmpty());
    } else {
        QFAIL(qPrintable(QStringLiteral("no step \"%1\"").arg(step)));
    }
}

void TestFluidsLayout::bringForward(const QString &caption)
{
    for (QTabWidget *pages : m_window->findChildren<QTabWidget *>()) {
        for (int i = 0; i < pages->count(); ++i) {
            if (pages->tabText(i) == caption) {
                pages->setCurrentIndex(i);
                return;
            }
        }
    }
    QFAIL(qPrintable(QStringLiteral("no page \"%1\"").arg(caption)));
}

QWidget *TestFluidsLayout::openAbout()
{
    control<QAction>("N3")->trigger();
    auto *about = m_window->findChild<QWidget *>(QStringLiteral("AboutHypoVol"));
    if (about && !QTest::qWaitForWindowExposed(about))
        return nullptr;
    return about;
}

QMap<QString, QRect> TestFluidsLayout::geometries() const
{
    settle();
    QMap<QString, QRect> places;
    places.insert(QStringLiteral("window"), QRect(QPoint(), m_window->size()));
    for (const QWidget *widget : m_window->findChildren<QWidget *>()) {
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_"))
            && widget->isVisible())
            places.insert(widget->objectName(), QRect(widget->mapTo(m_window, QPoint()), widget->size()));
    }
    return places;
}

QWidget *TestFluidsLayout::shownAsTheRowAsks()
{
    QFETCH(QString, window);
    QFETCH(QString, page);
    QFETCH(bool, filled);

    if (filled) {
        for (const char *step : { "yes", "pick", "sectors", "calculators" }) {
            run(QLatin1String(step));
            if (QTest::currentTestFailed())
                return nullptr;
        }
    }
    if (!page.isEmpty())
        bringForward(page);
    if (QTest::currentTestFailed())
        return nullptr;
    return window == QLatin1String("AboutHypoVol") ? openAbout() : m_window;
}

void TestFluidsLayout::everyTextShowsWhole_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("filled");

    QTest::newRow("workbench as it opens") << "frmHypovolemia" << QString() << false;
    for (const char *page : { "инфузии", "кровопотеря", "сектора", "калькулятор", "*******" })
        QTest::addRow("workbench, page %s", page) << "frmHypovolemia" << QString::fromUtf8(page) << true;
    QTest::newRow("about window") << "AboutHypoVol" << QString() << false;
}

void TestFluidsLayout::everyTextShowsWhole()
{
    QWidget *shown = shownAsTheRowAsks();
    QVERIFY(shown);
    settle();

    testing::LayoutAuditOptions options;
    options.checkScreenFit = !testing::largeFontRun();
    const QStringList faults = testing::layoutFaults(shown, options);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestFluidsLayout::resultsMoveNothing_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("step");

    QTest::newRow("Да fills the top band") << "кровопотеря" << QStringList() << "yes";
    QTest::newRow("a pick fills the page инфузии") << "инфузии" << QStringList { "yes" } << "pick";
    QTest::newRow("a pick fills the page кровопотеря") << "кровопотеря" << QStringList { "yes" } << "pick";
    QTest::newRow("the sectors computed") << "сектора" << QStringList { "yes" } << "sectors";
    QTest::newRow("the calculators computed") << "калькулятор" << QStringList { "yes" } << "calculators";
}

void TestFluidsLayout::resultsMoveNothing()
{
    QFETCH(QString, page);
    QFETCH(QStringList, before);
    QFETCH(QString, step);

    bringForward(page);
    for (const QString &earlier : before)
        run(earlier);
    if (QTest::currentTestFailed())
        return;
    const QMap<QString, QRect> opened = geometries();
    run(step);
    if (QTest::currentTestFailed())
        return;
    const QMap<QString, QRect> computed = geometries();

    QStringList moved;
    for (auto place = opened.cbegin(); place != opened.cend(); ++place) {
        const QRect now = computed.value(place.key());
        if (now != place.value())
            moved << QStringLiteral("%1: %2 -> %3").arg(place.key(), rectText(place.value()), rectText(now));
    }
    QVERIFY2(moved.isEmpty(), qPrintable(moved.join(QLatin1Char('\n'))));
}

// The size the window takes when it is made is the one it shows with: it neither grows once
// shown nor is centred for a size it does not keep.
void TestFluidsLayout::windowOpensAtItsSize()
{
    TfrmHypovolemia window;
    const QSize made = window.size();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    settle();
    QCOMPARE(window.size(), made);
}

namespace
{

QTabBar *pageTabs(QWidget *window)
{
    auto *pages = window->findChild<QTabWidget *>(QStringLiteral("pcPages"));
    return pages ? pages->tabBar() : nullptr;
}

} // namespace

// The tabs and the sex buttons as they have always been, in pixels, at either font: a change
// of style or font handling that resizes them shows here before it moves the window.
void TestFluidsLayout::tabsAndSexButtonsKeepTheirSizes_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QSize>("atDefaultFont");
    QTest::addColumn<QSize>("atLargeFont");

    QTest::newRow("tab инфузии") << "инфузии" << QSize(77, 26) << QSize(91, 30);
    QTest::newRow("tab кровопотеря") << "кровопотеря" << QSize(103, 26) << QSize(124, 30);
    QTest::newRow("tab сектора") << "сектора" << QSize(73, 26) << QSize(86, 30);
    QTest::newRow("tab калькулятор") << "калькулятор" << QSize(103, 26) << QSize(123, 30);
    QTest::newRow("button м") << "sbSex1" << QSize(32, 21) << QSize(32, 25);
    QTest::newRow("button ж") << "sbSex2" << QSize(32, 21) << QSize(32, 25);
}

void TestFluidsLayout::tabsAndSexButtonsKeepTheirSizes()
{
    QFETCH(QString, control);
    QFETCH(QSize, atDefaultFont);
    QFETCH(QSize, atLargeFont);

    settle();
    const QSize expected = testing::largeFontRun() ? atLargeFont : atDefaultFont;
    if (auto *button = m_window->findChild<QToolButton *>(control)) {
        QCOMPARE(button->size(), expected);
        return;
    }
    QTabBar *tabs = pageTabs(m_window);
    QVERIFY(tabs);
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) == control) {
            QCOMPARE(tabs->tabRect(i).size(), expected);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no tab or button %1").arg(control)));
}

// Each tab is a button apart from its neighbours: a grey line around it, the selected one
// filled silver and the others left in the window's colour, its caption whole in the middle.
void TestFluidsLayout::tabsShowAsButtons_data()
{
    QTest::addColumn<QString>("page");
    for (const char *page : { "инфузии", "кровопотеря", "сектора", "калькулятор" })
        QTest::addRow("%s selected", page) << QString::fromUtf8(page);
}

void TestFluidsLayout::tabsShowAsButtons()
{
    QFETCH(QString, page);

    bringForward(page);
    settle();
    QTabBar *tabs = pageTabs(m_window);
    QVERIFY(tabs);
    const QImage picture = tabs->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor gray(128, 128, 128);
    const QColor silver(192, 192, 192);
    const QColor window = tabs->palette().color(QPalette::Window);

    for (int i = 0; i < tabs->count(); ++i) {
        const QString caption = tabs->tabText(i);
        const QRect tab = tabs->tabRect(i);
        // The line runs 2 px inside the tab on every side; the fill starts next to it.
        const QRect line = tab.adjusted(2, 2, -2, -2);
        const QPoint middle = tab.center();
        QCOMPARE(picture.pixelColor(line.left(), middle.y()), gray);
        QCOMPARE(picture.pixelColor(line.right(), middle.y()), gray);
        QCOMPARE(picture.pixelColor(middle.x(), line.top()), gray);
        QCOMPARE(picture.pixelColor(middle.x(), line.bottom()), gray);
        QCOMPARE(picture.pixelColor(tab.left(), middle.y()), window);
        const QColor fill = caption == page ? silver : window;
        QCOMPARE(picture.pixelColor(line.left() + 1, middle.y()), fill);

        // The caption's ink lies whole within the line, as wide as its text, and centred.
        int inkLeft = tab.right(), inkRight = tab.left();
        for (int y = line.top() + 1; y < line.bottom(); ++y) {
            for (int x = line.left() + 1; x < line.right(); ++x) {
                if (qGray(picture.pixel(x, y)) < 100) {
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x);
                }
            }
        }
        const int textWidth = tabs->fontMetrics().tightBoundingRect(caption).width();
        QVERIFY2(inkRight - inkLeft + 1 >= textWidth - 3, qPrintable(caption));
        QVERIFY2(std::abs((inkLeft - line.left()) - (line.right() - inkRight)) <= 2, qPrintable(caption));
    }
}

// Under a dark desktop theme, every text on a colour of the workbench's own (the compartments,
// the outputs, the coloured captions) is as readable as under a light one, on every page and
// with every result shown.
void TestFluidsLayout::readableUnderADarkTheme_data()
{
    everyTextShowsWhole_data();
}

void TestFluidsLayout::readableUnderADarkTheme()
{
    delete m_window;
    QApplication::setPalette(testing::darkDesktopPalette());
    m_window = new TfrmHypovolemia;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QWidget *shown = shownAsTheRowAsks();
    QVERIFY(shown);
    settle();

    const QStringList faults = testing::hardToRead(shown);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The light look the workbench keeps under any theme is the one it shows on a desktop without
// a theme of its own (as here, offscreen), colour for colour.
void TestFluidsLayout::keepsTheLightLookOfAPlainDesktop()
{
    const QPalette kept = control<QWidget>("centralwidget")->palette();
    const QPalette plain = QApplication::palette();
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role != QPalette::NoRole)
                QCOMPARE(kept.color(group, QPalette::ColorRole(role)).rgba(),
                    plain.color(group, QPalette::ColorRole(role)).rgba());
        }
    }
}

QTEST_MAIN(TestFluidsLayout)
#include "test_layout.moc"
