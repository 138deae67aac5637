#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QCommandLineParser;
class QCoreApplication;

namespace desktop
{

// What a program's command line may hold besides the switches Qt itself takes.
struct CommandLine {
    QString description; // one or more lines under the usage line of --help
    // Switches the program reads on its own, in spellings a parser cannot describe
    // (cardio_assess's "-ns" and "/ns" in any letter case); they pass unparsed.
    std::function<bool(const QString &)> isOwnSwitch;
    // A scenario is being played: without "--patients" the program's patients are then a
    // private empty store that goes when it ends.
    bool playsScenario = false;
    // Options a part of the program above the kit reads (the patient store's), listed in --help
    // after the kit's own, and what takes them once the line is read: it returns the reason to
    // stop, printed to standard error with status 2, or an empty text to go on.
    QList<QCommandLineOption> options = {};
    std::function<QString(const QCommandLineParser &)> takeOptions = {};
};

// Call right after the application object is made, so that Qt's own switches ("-platform",
// "-style", ...) are already taken out, and before any window opens; "--scenario FILE" was
// taken out before that. Names the program and its version, then reads what is left:
// "--help" prints the usage to standard output and "--version" the version, and anything
// the program does not take prints the reason and the usage to standard error. Then the
// options of commandLine.options are taken (see CommandLine::takeOptions). Returns the status
// the program must exit with at once (0 or 2), or -1 when it goes on.
int readCommandLine(QCoreApplication &app, const QString &programName, const CommandLine &commandLine);

} // namespace desktop
