/*
 * Builds small windows by hand, each holding the single defect named by the row's kind. It checks
 * that testing::layoutFaults gives a line beginning with the expected text, or gives nothing for
 * the sound and backdrop windows. placed() sets fixed geometries without any layout manager, so
 * each fault comes only from the chosen sizes and positions. screenFit checks that a
 * 1400-pixel-wide window gives some fault under the default options and none when the options'
 * second member is false.
 */
#include "testing/layout_audit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

// The audit must find what a user sees cut or covered, and stay quiet on a sound window.
class LayoutAuditTest : public QObject
{
    Q_OBJECT

private slots:
    void findsFaults_data();
    void findsFaults();
    void screenFit();
};

namespace
{

// Sets the parent, the name and the geometry, then returns the same typed pointer, so a call can
// chain on, as with ->setWordWrap(true). The parent owns the widget afterwards.
template <class Widget> Widget *placed(Widget *widget, QWidget *parent, const QString &name, QRect geometry)
{
    widget->setParent(parent);
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

} // namespace

void LayoutAuditTest::findsFaults_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("fault"); // the start of the expected line, "" for none

    QTest::newRow("sound window") << "sound"
                                  << "";
    QTest::newRow("label too narrow") << "narrow label"
                                      << "caption: text cut";
    QTest::newRow("wrapped word broken") << "wrapped word"
                                         << "caption: word \"Кристаллойды\"";
    QTest::newRow("wrapped text too tall") << "wrapped tall"
                                           << "caption: wrapped text cut";
    QTest::newRow("button text cut") << "narrow button"
                                     << "button: button text cut";
    QTest::newRow("check box caption cut") << "narrow check"
                                           << "check: caption cut";
    QTest::newRow("group title cut") << "narrow group"
                                     << "group: group title cut";
    QTest::newRow("label under a text box") << "overlap"
                                            << "caption overlaps box";
    QTest::newRow("caption under a box of another frame") << "covered across frames"
                                                          << "caption overlaps box";
    QTest::newRow("backdrop may be covered") << "backdrop"
                                             << "";
    QTest::newRow("control out of its parent") << "sticks out"
                                               << "box sticks out of group";
    QTest::newRow("tab cut") << "narrow tabs"
                             << "tabs: tab";
}

void LayoutAuditTest::findsFaults()
{
    QFETCH(QString, kind);
    QFETCH(QString, fault);

    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    // Large enough that no child placed below reaches past the window.
    window.resize(400, 300);
    testing::LayoutAuditOptions options;
    // Longer than the 40- and 50-pixel widths the narrow rows give it.
    const QString caption = QStringLiteral("Сист. АД, мм рт. ст.");
    if (kind == QLatin1String("sound")) {
        placed(new QLabel(caption), &window, QStringLiteral("caption"), QRect(10, 10, 200, 30));
        placed(new QLineEdit, &window, QStringLiteral("box"), QRect(220, 10, 100, 30));
        placed(new QPushButton(QStringLiteral("Расчет")), &window, QStringLiteral("button"), QRect(10, 50, 120, 30));
    } else if (kind == QLatin1String("narrow label")) {
        placed(new QLabel(caption), &window, QStringLiteral("caption"), QRect(10, 10, 40, 30));
    } else if (kind == QLatin1String("wrapped word")) {
        // At 30 pixels wide the single word cannot fit on one line, so wrapping has to break it.
        placed(new QLabel(QStringLiteral("Кристаллойды")), &window, QStringLiteral("caption"), QRect(10, 10, 30, 200))
            ->setWordWrap(true);
    } else if (kind == QLatin1String("wrapped tall")) {
        // At 8 pixels tall no line of the wrapped caption fits.
        placed(new QLabel(caption), &window, QStringLiteral("caption"), QRect(10, 10, 90, 8))->setWordWrap(true);
    } else if (kind == QLatin1String("narrow button")) {
        placed(
            new QPushButton(QStringLiteral("Справка и ещё")), &window, QStringLiteral("button"), QRect(10, 10, 30, 30));
    } else if (kind == QLatin1String("narrow check")) {
        placed(new QCheckBox(caption), &window, QStringLiteral("check"), QRect(10, 10, 50, 30));
    } else if (kind == QLatin1String("narrow group")) {
        placed(new QGroupBox(caption), &window, QStringLiteral("group"), QRect(10, 10, 50, 100));
    } else if (kind == QLatin1String("overlap") || kind == QLatin1String("backdrop")) {
        // The label covers x 10 to 110 and the box x 60 to 160, so they overlap by 50 pixels.
        placed(new QLabel(QStringLiteral("Рост")), &window, QStringLiteral("caption"), QRect(10, 10, 100, 30));
        placed(new QLineEdit, &window, QStringLiteral("box"), QRect(60, 10, 100, 30));
        if (kind == QLatin1String("backdrop")) {
            window.findChild<QLabel *>()->setText(QString());
            // The emptied label is named as a backdrop, which must silence the overlap.
            options.backdrops << QStringLiteral("caption");
        }
    } else if (kind == QLatin1String("covered across frames")) {
        auto *left = placed(new QWidget, &window, QStringLiteral("left"), QRect(0, 0, 200, 100));
        auto *right = placed(new QWidget, &window, QStringLiteral("right"), QRect(200, 0, 200, 100));
        // Left spans window x 0 to 200, so the caption sits at 150 to 195. Right starts at 200,
        // and the box moved to -20 inside it sits at 180 to 280 of the window, covering the
        // caption from 180 to 195.
        placed(new QLabel(QStringLiteral("Кердо")), left, QStringLiteral("caption"), QRect(150, 10, 45, 30));
        placed(new QLineEdit, right, QStringLiteral("box"), QRect(0, 10, 100, 30))->move(-20, 10);
    } else if (kind == QLatin1String("sticks out")) {
        auto *group = placed(new QGroupBox, &window, QStringLiteral("group"), QRect(10, 10, 100, 100));
        // The group is 100 pixels wide, and the box runs from 50 to 150 inside it, so 50 pixels
        // stick out.
        placed(new QLineEdit, group, QStringLiteral("box"), QRect(50, 10, 100, 30));
    } else if (kind == QLatin1String("narrow tabs")) {
        // At 60 pixels wide the tab bar cannot show both titles in full.
        auto *tabs = placed(new QTabWidget, &window, QStringLiteral("tabs"), QRect(10, 10, 60, 100));
        tabs->addTab(new QWidget, QStringLiteral("калькулятор"));
        tabs->addTab(new QWidget, QStringLiteral("сектора"));
    }
    window.show();
    // The audit needs the window shown so that geometries and fonts are real.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QStringList faults = testing::layoutFaults(&window, options);
    if (fault.isEmpty()) {
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    } else {
        const bool found
            = std::any_of(faults.begin(), faults.end(), [&](const QString &line) { return line.startsWith(fault); });
        QVERIFY2(found, qPrintable(QStringLiteral("expected \"%1...\", got:\n%2").arg(fault, faults.join(u'\n'))));
    }
}

void LayoutAuditTest::screenFit()
{
    QWidget window;
    window.resize(1400, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!testing::layoutFaults(&window).isEmpty());
    // The second member set to false silences the fault the wide window gave under the default
    // options.
    QVERIFY(testing::layoutFaults(&window, { {}, false }).isEmpty());
}

QTEST_MAIN(LayoutAuditTest)
#include "test_layout_audit.moc"
