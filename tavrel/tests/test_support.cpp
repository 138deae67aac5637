/*
 * Shared helpers for the window tests. They record a computation's outputs as "name=text" lines
 * and pick out the lines a data row names. They turn optional outputs and messages into comparable
 * text, and read, write and find controls and shown windows by object name. messagesDuring answers
 * the message boxes an action opens, recording their texts.
 */
#include "test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace test_support
{

QLocale russian()
{
    // Russian in Russia, the locale whose decimal comma the programs expect.
    return QLocale(QLocale::Russian, QLocale::Russia);
}

Written &Written::operator()(const char *name, const std::optional<QString> &text)
{
    // An output left alone adds no line, so the lines keep the order in which outputs were
    // written.
    if (text)
        lines << QString::fromUtf8(name) + QLatin1Char('=') + *text;
    return *this;
}

QStringList lines(std::initializer_list<const char *> names, std::initializer_list<const char *> texts)
{
    Q_ASSERT(names.size() == texts.size());
    QStringList result;
    // Names and texts pair by position: the first name with the first text, and so on.
    auto text = texts.begin();
    for (const char *name : names)
        result << QString::fromUtf8(name) + QLatin1Char('=') + QString::fromUtf8(*text++);
    return result;
}

QStringList linesNamedIn(const QStringList &written, const QStringList &expected)
{
    QStringList result;
    for (const QString &line : expected) {
        // The name keeps its '=' so that a row about "mass" matches "mass=80" and not "mass2=75".
        const QString name = line.section(QLatin1Char('='), 0, 0) + QLatin1Char('=');
        auto found
            = std::find_if(written.cbegin(), written.cend(), [&name](const QString &w) { return w.startsWith(name); });
        // The first written line with that name is taken; with none, the placeholder makes the
        // comparison show which output is missing.
        result << (found != written.cend() ? *found : name + QStringLiteral("<not written>"));
    }
    return result;
}

QString textOrUntouched(const std::optional<QString> &text)
{
    return text.value_or(QStringLiteral("<not written>"));
}

QString messageLine(const std::optional<desktop::Message> &message)
{
    if (!message)
        return QString();
    return message->title + QStringLiteral(": ") + message->text;
}

QString missingChoiceLine(const QString &text)
{
    return QStringLiteral("Не все параметры заданы: ") + text;
}

QString computationFaultLine()
{
    return QStringLiteral("Ошибка вычисления: Результат не может быть вычислен: проверьте введённые значения.");
}

bool showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    // This is false when the window does not become active within qWaitForWindowActive's default
    // wait.
    return QTest::qWaitForWindowActive(window);
}

QString textOf(const QWidget *control)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (auto *list = qobject_cast<const QComboBox *>(control))
        return list->currentText();
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    // Any other kind of control only logs a warning and gives an empty text.
    qWarning("textOf: %s shows no text", qPrintable(control->objectName()));
    return QString();
}

void setTextOf(QWidget *control, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->setText(text);
    else if (auto *list = qobject_cast<QComboBox *>(control))
        list->setEditText(text);
    else
        qWarning("setTextOf: %s is neither a text box nor a list", qPrintable(control->objectName()));
}

QWidget *controlOf(const QWidget *window, const QString &name)
{
    // findChild searches all descendants, not only direct children, and returns the first match.
    return window->findChild<QWidget *>(name);
}

QWidget *openWindow(const QString &name)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Hidden windows are skipped, so a closed window that still exists is not found.
    auto found = std::find_if(windows.cbegin(), windows.cend(),
        [&name](const QWidget *window) { return window->isVisible() && window->objectName() == name; });
    return found != windows.cend() ? *found : nullptr;
}

const QList<std::pair<QString, QString>> &textsReadAsZero()
{
    static const QList<std::pair<QString, QString>> texts { { QStringLiteral("empty"), QString() },
        { QStringLiteral("blanks"), QStringLiteral("  ") }, { QStringLiteral("letters"), QStringLiteral("abc") },
        { QStringLiteral("minus sign"), QStringLiteral("-") }, { QStringLiteral("full stop"), QStringLiteral(".") },
        { QStringLiteral("zero"), QStringLiteral("0") } };
    return texts;
}

QStringList messagesDuring(const std::function<void()> &action)
{
    QStringList seen;
    QTimer watcher;
    watcher.setInterval(5);
    // Every 5 ms while an event loop runs, as it does inside a box's exec, the active modal box
    // has its text recorded and is accepted, which lets the action go on.
    QObject::connect(&watcher, &QTimer::timeout, &watcher, [&seen] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seen << box->text();
            box->accept();
        }
    });
    watcher.start();
    // The timer fires only while the action spins an event loop; it is destroyed when this
    // function returns.
    action();
    return seen;
}

} // namespace test_support
