#pragma once

#include "desktop/outcome.h"
#include "testing/named_control.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <utility>

namespace test_support
{

// The regional settings the programs are made for: a decimal comma.
QLocale russian();

// ----- A computation's outcome

// The outputs a computation writes, in the order the window writes them, as "name=text"
// lines that QCOMPARE shows side by side; an output left alone gives no line.
struct Written {
    QStringList lines;

    Written &operator()(const char *name, const std::optional<QString> &text);
};

// "name=text" lines, the names paired with the texts in order.
QStringList lines(std::initializer_list<const char *> names, std::initializer_list<const char *> texts);

// For each of the `expected` "name=text" lines, the line of `written` with that name, or
// "name=<not written>": a row names only the outputs it is about.
QStringList linesNamedIn(const QStringList &written, const QStringList &expected);

// An output's text, or "<not written>" when the computation leaves it alone.
QString textOrUntouched(const std::optional<QString> &text);

// "title: text" of the box shown after the outputs, or an empty text when there is none.
QString messageLine(const std::optional<desktop::Message> &message);
QString missingChoiceLine(const QString &text);
QString computationFaultLine();

// `base` with some of its texts replaced: with(example(), {{&Inputs::mass, "80"}}).
template <class Inputs> using Changes = std::initializer_list<std::pair<QString Inputs::*, QString>>;
template <class Inputs> Inputs with(Inputs base, std::type_identity_t<Changes<Inputs>> changes)
{
    for (const auto &[field, text] : changes)
        base.*field = text;
    return base;
}

// ----- Missing inputs

// Texts that read as 0 under NumberFromText, each with a name for a data row: empty, blanks,
// no digit ("abc", "-", ".") and 0 itself. A required number typed as any of them is missing.
const QList<std::pair<QString, QString>> &textsReadAsZero();

// One data row per text of textsReadAsZero(), named "`name` empty" and so on: `base` with
// `field` set to the text, then `message` and `field` (the columns inputs, message, focus).
template <class Inputs>
void addMissingNumberRows(const char *name, const Inputs &base, QString Inputs::*field, const QString &message)
{
    for (const auto &[kind, text] : textsReadAsZero())
        QTest::addRow("%s %s", name, qPrintable(kind)) << with(base, { { field, text } }) << message << field;
}

// ----- Driving a window

// Shows the window and waits until it is active, as a click on it would leave it:
// window shortcuts such as Esc work only then.
[[nodiscard]] bool showActive(QWidget *window);

// The text a control shows: a text box's text, a list's edit text, a label's caption.
QString textOf(const QWidget *control);
// Replaces a text box's text or a list's edit text, as pasting would: no pick event.
void setTextOf(QWidget *control, const QString &text);

// The control of `window` with that object name, or null.
QWidget *controlOf(const QWidget *window, const QString &name);

using testing::control;

// The shown top-level window with that object name, or null: windows open one another
// and a test finds them as a person would, on the screen.
QWidget *openWindow(const QString &name);

// The texts of the message boxes that `action` opens, each accepted as soon as it shows.
QStringList messagesDuring(const std::function<void()> &action);

} // namespace test_support
