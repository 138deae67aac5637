/*
 * Plays one scenario line. runCommand looks up the first word in a table, checks the exact
 * argument count and calls the entry's function. Most functions resolve addresses and pass on to
 * the actions. answer, cancel and pdf give the window catcher what comes next, and wait stores a
 * delay in the shared Context. expect records a mismatch in the Context without throwing.
 */
#include "playback/commands.h"

#include "playback/actions.h"
#include "playback/address.h"
#include "playback/output.h"
#include "playback/playback_error.h"
#include "playback/script.h"
#include "playback/values.h"
#include "playback/window_catcher.h"

#include "desktop/clock.h"

#include <QLocale>
#include <QPixmap>
#include <QRegularExpression>
#include <QWidget>

#include <array>

namespace playback
{

namespace
{

using Arguments = QStringList;

double numberArgument(const QString &word)
{
    bool ok = false;
    // The C locale keeps the reading independent of user settings: "2.5" is a number, "2,5" is
    // not.
    const double value = QLocale::c().toDouble(word, &ok);
    if (!ok)
        fail(QStringLiteral("%1 is not a number (write it with a decimal point)").arg(word));
    return value;
}

QEvent::Type mouseAction(const QString &word)
{
    if (word == QLatin1String("move"))
        return QEvent::MouseMove;
    if (word == QLatin1String("down"))
        return QEvent::MouseButtonPress;
    fail(QStringLiteral("mouse action %1: write move or down").arg(word));
}

void menuCommand(Context &context, const Arguments &args)
{
    chooseMenuItem(context.windows.openWindows(), args[0]);
}

void keyCommand(Context &, const Arguments &args)
{
    pressKeysOn(args[0], args[1]);
}

void typeCommand(Context &, const Arguments &args)
{
    typeInto(resolveControl(args[0]), args[1]);
}

void setCommand(Context &, const Arguments &args)
{
    setTextOf(resolveControl(args[0]), args[1]);
}

void pickCommand(Context &, const Arguments &args)
{
    pickItem(resolveControl(args[0]), args[1]);
}

void clickCommand(Context &, const Arguments &args)
{
    clickButton(resolveControl(args[0]));
}

void tabCommand(Context &, const Arguments &args)
{
    bringTabForward(openWindow(args[0]), args[1]);
}

void mouseCommand(Context &, const Arguments &args)
{
    // The words are ACTION CONTROL X Y, hence the control at index 1 and the numbers at 2 and 3.
    const QPointF values(numberArgument(args[2]), numberArgument(args[3]));
    mouseAtValues(resolveControl(args[1]), mouseAction(args[0]), values);
}

void mousePixelCommand(Context &, const Arguments &args)
{
    const QPointF pixel(numberArgument(args[2]), numberArgument(args[3]));
    mouseAtPixel(resolveControl(args[1]), mouseAction(args[0]), pixel);
}

void answerCommand(Context &context, const Arguments &args)
{
    context.windows.queueAnswer(args[0]);
}

void cancelCommand(Context &context, const Arguments &)
{
    context.windows.queueAnswer(std::nullopt);
}

void closeCommand(Context &, const Arguments &args)
{
    closeWindow(openWindow(args[0]));
}

void waitCommand(Context &context, const Arguments &args)
{
    bool ok = false;
    const int ms = args[0].toInt(&ok);
    // Zero is allowed; a negative count or a fraction such as "1.5" fails.
    if (!ok || ms < 0)
        fail(QStringLiteral("wait takes a whole number of milliseconds, not %1").arg(args[0]));
    context.delayMs = ms;
}

// One form only: Qt's ISO reading also takes a time zone, fractions of a second or a missing
// seconds field, and a moment with a zone would not be the local time the programs stamp.
void clockCommand(Context &, const Arguments &args)
{
    // The pattern requires all six fields; fromString then rejects impossible values such as month
    // 13 with an invalid moment, which fails below.
    static const QRegularExpression form(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}$"));
    const QDateTime moment = form.match(args[0]).hasMatch()
        ? QDateTime::fromString(args[0], QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"))
        : QDateTime();
    if (!moment.isValid())
        fail(QStringLiteral("clock takes a local time as \"YYYY-MM-DDTHH:MM:SS\", not %1").arg(quoted(args[0])));
    desktop::stopClockAt(moment);
}

void printCommand(Context &context, const Arguments &args)
{
    printLine(args[0] + QStringLiteral(" = ") + quoted(readValue(parseAddress(args[0]), context.windows)));
}

void expectCommand(Context &context, const Arguments &args)
{
    const QString value = readValue(parseAddress(args[0]), context.windows);
    // A match writes the same line as print would, so a passing expect and a print read alike in
    // the output.
    if (value == args[1]) {
        printLine(args[0] + QStringLiteral(" = ") + quoted(value));
        return;
    }
    // A mismatch is not thrown: it marks the context, prints a FAIL line and returns normally.
    context.expectFailed = true;
    printLine(QStringLiteral("FAIL %1 = %2 (expected %3)").arg(args[0], quoted(value), quoted(args[1])));
}

void shotCommand(Context &, const Arguments &args)
{
    QWidget *window = openWindow(args[0]);
    // grab renders the window's widgets into a pixmap, so what covers the window on screen does
    // not appear in the picture.
    if (!window->grab().save(args[1], "PNG"))
        fail(QStringLiteral("cannot write the picture %1").arg(args[1]));
}

void pdfCommand(Context &context, const Arguments &args)
{
    context.windows.setPdfFile(args[0]);
}

// ARGUMENTS is the exact number of words after the name; USAGE is quoted in errors about them.
struct CommandEntry {
    const char *name;
    qsizetype arguments;
    const char *usage;
    void (*run)(Context &, const Arguments &);
};

// Searched in order by exact name; each name appears once.
const std::array commandTable {
    CommandEntry { "menu", 1, "menu ITEM", menuCommand },
    CommandEntry { "key", 2, "key WINDOW[.CONTROL] KEYS", keyCommand },
    CommandEntry { "type", 2, "type WINDOW.CONTROL \"TEXT\"", typeCommand },
    CommandEntry { "set", 2, "set WINDOW.CONTROL \"TEXT\"", setCommand },
    CommandEntry { "pick", 2, "pick WINDOW.CONTROL \"ITEM\"", pickCommand },
    CommandEntry { "click", 1, "click WINDOW.CONTROL", clickCommand },
    CommandEntry { "tab", 2, "tab WINDOW \"CAPTION\"", tabCommand },
    CommandEntry { "mouse", 4, "mouse move|down WINDOW.CONTROL X Y", mouseCommand },
    CommandEntry { "mousepx", 4, "mousepx move|down WINDOW.CONTROL PX PY", mousePixelCommand },
    CommandEntry { "answer", 1, "answer \"TEXT\"", answerCommand },
    CommandEntry { "cancel", 0, "cancel", cancelCommand },
    CommandEntry { "close", 1, "close WINDOW", closeCommand },
    CommandEntry { "wait", 1, "wait MS", waitCommand },
    CommandEntry { "clock", 1, "clock \"YYYY-MM-DDTHH:MM:SS\"", clockCommand },
    CommandEntry { "print", 1, "print ADDRESS", printCommand },
    CommandEntry { "expect", 2, "expect ADDRESS \"VALUE\"", expectCommand },
    CommandEntry { "shot", 2, "shot WINDOW FILE", shotCommand },
    CommandEntry { "pdf", 1, "pdf FILE", pdfCommand },
};

} // namespace

void runCommand(Context &context, const QStringList &words)
{
    // WORDS must not be empty, since first() is taken unchecked.
    const QString &name = words.first();
    for (const CommandEntry &entry : commandTable) {
        if (name != QLatin1String(entry.name))
            continue;
        const Arguments args = words.mid(1);
        // Counts must match exactly: "click Main.ok extra" fails on the word "extra", with the
        // usage, before anything runs.
        if (args.size() < entry.arguments)
            fail(QStringLiteral("missing argument: %1").arg(QLatin1String(entry.usage)));
        if (args.size() > entry.arguments)
            fail(QStringLiteral("unexpected word %1: %2")
                     .arg(quoted(args[entry.arguments]), QLatin1String(entry.usage)));
        entry.run(context, args);
        return;
    }
    fail(QStringLiteral("unknown command %1").arg(name));
}

} // namespace playback
