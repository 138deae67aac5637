#include "desktop/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTranslator>

#include <algorithm>
#include <cstdio>

#ifndef ICU_VERSION
#error "ICU_VERSION names the project's version"
#endif

namespace desktop
{

namespace
{

// The programs speak Russian; Qt's parser writes its headings and errors through tr(), so
// they are given in Russian here without shipping a translation file.
class ParserTexts : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "QCommandLineParser") != 0)
            return QString();
        static const struct {
            const char *source;
            const char *russian;
        } texts[] = {
            { "Usage: %1", "Использование: %1" },
            { "Options:", "Параметры:" },
            { "Arguments:", "Аргументы:" },
            { "Unknown option '%1'.", "Неизвестный параметр «%1»." },
            { "Unknown options: %1.", "Неизвестные параметры: %1." },
            { "Missing value after '%1'.", "Нет значения после «%1»." },
            { "Unexpected value after '%1'.", "Лишнее значение после «%1»." },
        };
        for (const auto &text : texts) {
            if (qstrcmp(sourceText, text.source) == 0)
                return QString::fromUtf8(text.russian);
        }
        return QString();
    }
    bool isEmpty() const override { return false; }
};

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

// Whether ARGUMENT names one of OPTIONS whose value is the next argument: "--patient" or a
// one-letter "-p", not "--patient=ИБ-1".
bool valueFollows(const QString &argument, const QList<QCommandLineOption> &options)
{
    if (!argument.startsWith(u'-') || argument.contains(u'='))
        return false;
    const bool isLong = argument.startsWith(QLatin1String("--"));
    const QString name = argument.mid(isLong ? 2 : 1);
    if (!isLong && name.size() != 1)
        return false;
    return std::any_of(options.cbegin(), options.cend(), [&name](const QCommandLineOption &option) {
        return !option.valueName().isEmpty() && option.names().contains(name);
    });
}

} // namespace

int readCommandLine(QCoreApplication &app, const QString &programName, const CommandLine &commandLine)
{
    QCoreApplication::setApplicationName(programName);
    QCoreApplication::setApplicationVersion(QStringLiteral(ICU_VERSION));

    ParserTexts parserTexts;
    app.installTranslator(&parserTexts);

    QCommandLineParser parser;
    parser.setApplicationDescription(commandLine.description);
    const QCommandLineOption help(
        { QStringLiteral("h"), QStringLiteral("help") }, QStringLiteral("Показать эту справку и выйти."));
    const QCommandLineOption version(
        { QStringLiteral("v"), QStringLiteral("version") }, QStringLiteral("Показать версию программы и выйти."));
    // Taken out before the parser runs (playback::prepare); listed so that --help shows it.
    const QCommandLineOption scenario(QStringLiteral("scenario"),
        QStringLiteral("Проиграть сценарий из ФАЙЛА (- значит стандартный ввод) "
                       "и вывести, что показывают окна; без экрана."),
        QStringLiteral("ФАЙЛ"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(scenario);
    parser.addOptions(commandLine.options);

    // The program's name first, then what the parser is to read. An option's value is taken as
    // given, whatever it looks like ("--patient /ns"): never as a switch of the program's own.
    QStringList arguments = app.arguments().mid(0, 1);
    bool isValue = false;
    for (const QString &argument : app.arguments().mid(1)) {
        if (isValue || !commandLine.isOwnSwitch || !commandLine.isOwnSwitch(argument))
            arguments.append(argument);
        isValue = !isValue && valueFollows(argument, commandLine.options);
    }

    QString problem;
    if (!parser.parse(arguments))
        problem = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        problem = QStringLiteral("Лишний аргумент «%1».").arg(parser.positionalArguments().constFirst());

    int status = -1;
    if (!problem.isEmpty()) {
        print(stderr, problem + QLatin1Char('\n') + parser.helpText());
        status = 2;
    } else if (parser.isSet(help)) {
        print(stdout, parser.helpText());
        status = 0;
    } else if (parser.isSet(version)) {
        print(stdout, programName + QLatin1Char(' ') + QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        status = 0;
    } else if (commandLine.takeOptions) {
        const QString reason = commandLine.takeOptions(parser);
        if (!reason.isEmpty()) {
            print(stderr, reason + QLatin1Char('\n'));
            status = 2;
        }
    }
    app.removeTranslator(&parserTexts);
    return status;
}

} // namespace desktop
