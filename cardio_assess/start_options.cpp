#include "start_options.h"

#include <QFileInfo>

bool splashSuppressed(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument.compare(QLatin1String("-ns"), Qt::CaseInsensitive) == 0
            || argument.compare(QLatin1String("/ns"), Qt::CaseInsensitive) == 0)
            return true;
        // Every long option of the program but help and version, which end it at once, takes
        // the next argument as its value, whatever it looks like ("--patient /ns").
        if (argument.startsWith(QLatin1String("--")) && !argument.contains(u'='))
            ++i;
    }
    return false;
}

QString splashPicturePath(const QString &programFile)
{
    const QFileInfo program(programFile);
    return program.path() + QLatin1Char('/') + program.completeBaseName() + QLatin1String(".bmp");
}

QString splashShownText(SplashShown shown)
{
    switch (shown) {
    case SplashShown::None:
        return QStringLiteral("none");
    case SplashShown::BuiltIn:
        return QStringLiteral("built-in");
    case SplashShown::File:
        return QStringLiteral("file");
    }
    return QString();
}
