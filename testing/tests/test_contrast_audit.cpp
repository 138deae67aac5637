/*
 * Tests testing::contrastRatio on known colour pairs, and testing::hardToRead on a window holding
 * one label and one text box under the dark palette that initTestCase sets. Each hardToRead row
 * carries a Dress function, which recolours the window, label or box before the window is shown.
 * It also carries the exact fault lines the audit must return, written as "name: text on
 * background, ratio : 1", with "(disabled)" added for a disabled control. An empty list means the
 * audit must find nothing.
 */
#include "testing/contrast_audit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

// The contrast audit on small windows under a dark palette: what it takes for a text on a
// colour of the program's own, and what it leaves to the theme.
class TestContrastAudit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void contrastRatio_data();
    void contrastRatio();
    void hardToRead_data();
    void hardToRead();
};

using Dress = std::function<void(QWidget *window, QLabel *label, QLineEdit *box)>;
// Registering Dress lets QTest keep it in a data column and QFETCH read it back.
Q_DECLARE_METATYPE(Dress)

namespace
{

// Changes one role in a copy of the control's palette, so every other role keeps its colour.
void setColour(QWidget *control, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = control->palette();
    palette.setColor(role, colour);
    control->setPalette(palette);
}

// The program's own background colour in several rows; the expected lines write it as #80ffff.
const QColor cyan(128, 255, 255);

} // namespace

void TestContrastAudit::initTestCase()
{
    // Set once before any window is made. The expected lines take the theme's text as #f0f0f0 and
    // its window as #353535.
    QApplication::setPalette(testing::darkDesktopPalette());
}

void TestContrastAudit::contrastRatio_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("ratio");

    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    // The ratio is the same whichever colour is the text.
    QTest::newRow("white on black, either way round") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("one colour") << cyan << cyan << 1.0;
    QTest::newRow("the lightest grey that reads on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("red on the calculator's cyan") << QColor(Qt::red) << cyan << 3.36;
}

void TestContrastAudit::contrastRatio()
{
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    QFETCH(double, ratio);
    // Rounded to two decimals before an exact compare, so a ratio of 4.5419 compares as 4.54; each
    // row must give its ratio to two places.
    QCOMPARE(qRound(testing::contrastRatio(text, background) * 100) / 100.0, ratio);
}

void TestContrastAudit::hardToRead_data()
{
    QTest::addColumn<Dress>("dress");
    QTest::addColumn<QStringList>("faults");

    QTest::newRow("the theme's colours alone") << Dress([](QWidget *, QLabel *, QLineEdit *) {}) << QStringList();
    QTest::newRow("a window of our own colour, the theme's light text on it") << Dress(
        [](QWidget *window, QLabel *, QLineEdit *) {
            setColour(window, QPalette::Window, cyan);
            window->setAutoFillBackground(true);
        }) << QStringList { "label: #f0f0f0 on #80ffff, 1.0 : 1" };
    QTest::newRow("the same with its text colour") << Dress([](QWidget *window, QLabel *label, QLineEdit *) {
        setColour(window, QPalette::Window, cyan);
        window->setAutoFillBackground(true);
        // Giving the label a text colour of its own clears the fault.
        setColour(label, QPalette::WindowText, Qt::black);
    }) << QStringList();
    QTest::newRow("a background from a style sheet") << Dress([](QWidget *, QLabel *label, QLineEdit *) {
        label->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 128)"));
    }) << QStringList { "label: #f0f0f0 on #ffff80, 1.1 : 1" };
    QTest::newRow("a style sheet with its text colour") << Dress([](QWidget *, QLabel *label, QLineEdit *) {
        label->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 128); color: black"));
    }) << QStringList();
    QTest::newRow("a text colour of our own on the theme's window") << Dress([](QWidget *, QLabel *label, QLineEdit *) {
        setColour(label, QPalette::WindowText, QColor(0, 0, 128));
    }) << QStringList { "label: #000080 on #353535, 1.3 : 1" };
    // A label without text is not reported, even on a background its text colour would fail on.
    QTest::newRow("a label without a text") << Dress([](QWidget *window, QLabel *label, QLineEdit *) {
        setColour(window, QPalette::Window, cyan);
        window->setAutoFillBackground(true);
        label->clear();
    }) << QStringList();
    QTest::newRow("a text box of our own base, the theme's text")
        << Dress([](QWidget *, QLabel *, QLineEdit *box) { setColour(box, QPalette::Base, QColor(255, 255, 225)); })
        << QStringList { "box: #f0f0f0 on #ffffe1, 1.1 : 1" };
    QTest::newRow("a disabled text as black as the enabled one") << Dress(
        [](QWidget *window, QLabel *label, QLineEdit *) {
            setColour(window, QPalette::Window, cyan);
            window->setAutoFillBackground(true);
            setColour(label, QPalette::WindowText, Qt::black);
            // Even at 17.7 : 1 the disabled label is reported, so the audit treats a disabled text
            // drawn like an enabled one as a fault.
            label->setEnabled(false);
        }) << QStringList { "label: #000000 on #80ffff, 17.7 : 1 (disabled)" };
}

void TestContrastAudit::hardToRead()
{
    QFETCH(Dress, dress);
    QFETCH(QStringList, faults);

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *label = new QLabel(QStringLiteral("Масса тела (кг)"), &window);
    label->setObjectName(QStringLiteral("label"));
    auto *box = new QLineEdit(QStringLiteral("70"), &window);
    box->setObjectName(QStringLiteral("box"));
    layout->addWidget(label);
    layout->addWidget(box);
    // Dressing comes before show(), and the wait lets the audit see the window as it is drawn.
    dress(&window, label, box);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The whole list is compared, so both the order and the wording of the lines matter.
    QCOMPARE(testing::hardToRead(&window), faults);
}

QTEST_MAIN(TestContrastAudit)
#include "test_contrast_audit.moc"
