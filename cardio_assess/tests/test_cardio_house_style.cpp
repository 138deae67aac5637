#include "house_style.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

// The house style on a small window of its own: results on light yellow, the focused input
// brighter yellow, the rest in the desktop's colours, also after the desktop's colours change.
class TestCardioHouseStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void focusMovesTheHighlight();
    void desktopColoursAreFollowed();

private:
    static QColor base(const QWidget *control) { return control->palette().color(QPalette::Base); }
    void focus(QWidget *control);

    QWidget *m_window = nullptr;
    QLineEdit *m_input = nullptr;
    QLineEdit *m_result = nullptr;
    QPlainTextEdit *m_comments = nullptr;
    QPalette m_desktop;
};

namespace
{

const QColor resultYellow(255, 255, 225);
const QColor focusYellow(255, 255, 160);

} // namespace

void TestCardioHouseStyle::initTestCase()
{
    applyHouseStyle(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    m_desktop = QApplication::palette();
}

void TestCardioHouseStyle::init()
{
    m_window = new QWidget;
    auto *layout = new QVBoxLayout(m_window);
    m_input = new QLineEdit(m_window);
    m_result = new QLineEdit(m_window);
    m_result->setProperty("role", "output");
    m_result->setReadOnly(true);
    m_comments = new QPlainTextEdit(m_window);
    m_comments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (QWidget *control :
        { static_cast<QWidget *>(m_input), static_cast<QWidget *>(m_result), static_cast<QWidget *>(m_comments) })
        layout->addWidget(control);
    m_window->show();
    m_window->activateWindow(); // a desktop without a window manager activates no window itself
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void TestCardioHouseStyle::cleanup()
{
    delete m_window;
    QApplication::setPalette(m_desktop);
}

void TestCardioHouseStyle::focus(QWidget *control)
{
    control->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

void TestCardioHouseStyle::focusMovesTheHighlight()
{
    const QColor white = m_desktop.color(QPalette::Base);
    focus(m_input);
    QCOMPARE(base(m_input), focusYellow);
    QCOMPARE(base(m_result), resultYellow);
    focus(m_result);
    QCOMPARE(base(m_input), white);
    QCOMPARE(base(m_result), focusYellow);
    focus(m_comments);
    QCOMPARE(base(m_result), resultYellow);
    QCOMPARE(base(m_comments), focusYellow);
    // The comments' scroll bar keeps the window colour, as the frame around the text does not.
    QCOMPARE(m_comments->verticalScrollBar()->palette().color(QPalette::Window), m_desktop.color(QPalette::Window));
    focus(m_input);
    QCOMPARE(base(m_comments), white);
}

void TestCardioHouseStyle::desktopColoursAreFollowed()
{
    // Every input has had the focus once, so each holds the background it rests with.
    for (QWidget *control :
        { static_cast<QWidget *>(m_comments), static_cast<QWidget *>(m_result), static_cast<QWidget *>(m_input) })
        focus(control);

    QPalette dark = m_desktop;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Window, QColor(50, 50, 50));
    QApplication::setPalette(dark);
    QCoreApplication::processEvents();

    QCOMPARE(base(m_input), focusYellow);
    QCOMPARE(base(m_comments), QColor(30, 30, 30));
    QCOMPARE(base(m_result), resultYellow);
    QCOMPARE(m_comments->verticalScrollBar()->palette().color(QPalette::Window), QColor(50, 50, 50));
    focus(m_comments);
    QCOMPARE(base(m_input), QColor(30, 30, 30));
}

QTEST_MAIN(TestCardioHouseStyle)
#include "test_cardio_house_style.moc"
