#include "desktop/look.h"

#include "testing/contrast_audit.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

// The kit's looks: what a look gives a control of each kind, under a light and a dark
// desktop, and which look a role finds in a table.
class TestLook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void lookGivesItsParts_data();
    void lookGivesItsParts();
    void borderIsDrawnInsideTheControl_data();
    void borderIsDrawnInsideTheControl();
    void framedIndentGivesTheTextRoom();
    void roleFindsItsLook_data();
    void roleFindsItsLook();

private:
    QPalette m_desktop;
};

namespace
{

using desktop::Look;

const QColor black(0, 0, 0);
const QColor grey(190, 190, 190);
const QColor yellow(255, 255, 128);
const QColor red(255, 0, 0);

enum class Kind { Label, TextBox, OptionButton };
enum class Desktop { Light, Dark };

std::unique_ptr<QWidget> makeControl(Kind kind)
{
    switch (kind) {
    case Kind::Label:
        return std::make_unique<QLabel>(QStringLiteral("1260"));
    case Kind::TextBox:
        return std::make_unique<QLineEdit>(QStringLiteral("1260"));
    case Kind::OptionButton:
        return std::make_unique<QRadioButton>(QStringLiteral("нет ВЛ"));
    }
    return nullptr;
}

} // namespace

void TestLook::initTestCase()
{
    m_desktop = QApplication::palette();
}

void TestLook::cleanup()
{
    QApplication::setPalette(m_desktop);
}

void TestLook::lookGivesItsParts_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Desktop>("desk");
    QTest::addColumn<Look>("look");
    // The colours the control then draws its text with, enabled and disabled (invalid: the
    // desktop's own), and its background; whether it fills its rectangle itself.
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("disabledText");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("fills");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("pointSize"); // 0: the desktop's

    const Look result = Look().withText(black, grey).withBackground(yellow);
    QTest::newRow("label, light desktop")
        << Kind::Label << Desktop::Light << result << black << grey << yellow << true << false << 0;
    // A dark theme's light text would vanish on the light background: the look's own stays.
    QTest::newRow("label, dark desktop") << Kind::Label << Desktop::Dark << result << black << grey << yellow << true
                                         << false << 0;
    QTest::newRow("label, disabled text left to the desktop")
        << Kind::Label << Desktop::Dark << Look().withText(red).withBold() << red << QColor() << QColor() << false
        << true << 0;
    QTest::newRow("label, font only") << Kind::Label << Desktop::Light << Look().withBold().withPointSize(14)
                                      << QColor() << QColor() << QColor() << false << true << 14;
    // A text box draws its background within its frame, whose colour comes from the window
    // colour: both take the background, and the box fills nothing outside its frame.
    QTest::newRow("text box, dark desktop")
        << Kind::TextBox << Desktop::Dark << Look().withText(black).withBackground(yellow) << black << QColor()
        << yellow << false << false << 0;
    QTest::newRow("option button, dark desktop") << Kind::OptionButton << Desktop::Dark << Look().withText(black, grey)
                                                 << black << grey << QColor() << false << false << 0;
}

void TestLook::lookGivesItsParts()
{
    QFETCH(Kind, kind);
    QFETCH(Desktop, desk);
    QFETCH(Look, look);
    QFETCH(QColor, text);
    QFETCH(QColor, disabledText);
    QFETCH(QColor, background);
    QFETCH(bool, fills);
    QFETCH(bool, bold);
    QFETCH(int, pointSize);

    if (desk == Desktop::Dark)
        QApplication::setPalette(testing::darkDesktopPalette());
    const QPalette theme = QApplication::palette();
    const std::unique_ptr<QWidget> control = makeControl(kind);
    const int themePointSize = control->font().pointSize();
    desktop::applyLook(control.get(), look);
    const QPalette palette = control->palette();
    const QPalette::ColorRole foreground = control->foregroundRole();

    QCOMPARE(palette.color(QPalette::Active, foreground), text.isValid() ? text : theme.color(foreground));
    QCOMPARE(palette.color(QPalette::Inactive, foreground), text.isValid() ? text : theme.color(foreground));
    QCOMPARE(palette.color(QPalette::Disabled, foreground),
        disabledText.isValid() ? disabledText : theme.color(QPalette::Disabled, foreground));
    // An option button draws its mark in the text colour of a text box.
    if (kind == Kind::OptionButton)
        QCOMPARE(palette.color(QPalette::Text), text);
    const QPalette::ColorRole back = control->backgroundRole();
    QCOMPARE(palette.color(back), background.isValid() ? background : theme.color(back));
    if (kind == Kind::TextBox)
        QCOMPARE(palette.color(QPalette::Window), palette.color(back));
    QCOMPARE(control->autoFillBackground(), fills);
    QCOMPARE(control->font().bold(), bold);
    QCOMPARE(control->font().pointSize(), pointSize ? pointSize : themePointSize);
    if (text.isValid() && background.isValid())
        QVERIFY(testing::contrastRatio(text, background) >= 4.5);
}

void TestLook::borderIsDrawnInsideTheControl_data()
{
    QTest::addColumn<bool>("panel");
    QTest::addColumn<int>("width");
    QTest::addRow("label, one pixel") << false << 1;
    QTest::addRow("label, two pixels") << false << 2;
    QTest::addRow("panel, two pixels") << true << 2;
}

void TestLook::borderIsDrawnInsideTheControl()
{
    QFETCH(bool, panel);
    QFETCH(int, width);

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    QWidget *control = panel ? static_cast<QWidget *>(new QFrame) : new QLabel(QStringLiteral("1260"));
    QLabel *inside = nullptr;
    if (panel) {
        inside = new QLabel(QStringLiteral("1260"), control);
        new QVBoxLayout(control);
        control->layout()->addWidget(inside);
    }
    layout->addWidget(control);
    const QSize before = control->minimumSizeHint();
    const QColor insideText = control->palette().color(control->foregroundRole());
    desktop::applyLook(control, Look().withBackground(yellow).withBorder(red, width).withMinimum({ 60, 0 }));
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The line is inside the control's rectangle, which keeps room for it around the contents.
    QCOMPARE(control->contentsRect(), control->rect().adjusted(width, width, -width, -width));
    QCOMPARE(control->minimumWidth(), 60 + 2 * width);
    QVERIFY(control->minimumSizeHint().height() >= before.height());
    const QImage picture = control->grab().toImage();
    for (int line = 0; line < width; ++line)
        QCOMPARE(QColor(picture.pixel(line, control->height() / 2)), red);
    QCOMPARE(QColor(picture.pixel(width, control->height() / 2)), yellow);
    // A panel's contents keep their text colour, not the colour of its line.
    if (inside)
        QCOMPARE(inside->palette().color(inside->foregroundRole()), insideText);
}

void TestLook::framedIndentGivesTheTextRoom()
{
    // Framed as Qt frames a label, the text keeps half an x from the line and the label is
    // measured a whole x wider; a plain line leaves the text right inside it.
    QLabel plain(QStringLiteral("1260"));
    QLabel framed(QStringLiteral("1260"));
    const Look line = Look().withBorder(black);
    desktop::applyLook(&plain, line);
    desktop::applyLook(&framed, line.withFramedIndent());
    QCOMPARE(plain.indent(), 0);
    QCOMPARE(framed.frameWidth(), 1);
    const int x = framed.fontMetrics().horizontalAdvance(QLatin1Char('x'));
    QCOMPARE(framed.sizeHint().width(), plain.sizeHint().width() + x);
}

void TestLook::roleFindsItsLook_data()
{
    QTest::addColumn<QVariant>("role");
    QTest::addColumn<QColor>("background"); // invalid: no look

    QTest::newRow("a role of the table") << QVariant(QStringLiteral("caption")) << QColor(192, 255, 255);
    QTest::newRow("the other role") << QVariant(QStringLiteral("output")) << yellow;
    QTest::newRow("a role the table lacks") << QVariant(QStringLiteral("heading")) << QColor();
    QTest::newRow("a role only in another's case") << QVariant(QStringLiteral("Output")) << QColor();
    QTest::newRow("no role") << QVariant() << QColor();
}

void TestLook::roleFindsItsLook()
{
    QFETCH(QVariant, role);
    QFETCH(QColor, background);

    const desktop::RoleLook table[] = {
        { "output", Look().withBackground(yellow).withBorder(black) },
        { "caption", Look().withBackground(QColor(192, 255, 255)) },
    };
    QLabel label;
    label.setProperty("role", role);
    const Look *look = desktop::roleLook(&label, table);
    QCOMPARE(look != nullptr, background.isValid());
    if (look)
        QCOMPARE(look->background.value_or(QColor()), background);
}

QTEST_MAIN(TestLook)
#include "test_look.moc"
