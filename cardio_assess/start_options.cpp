#include "start_options.h"

#include <QFileInfo>

bool splashSuppressed(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument.compare(QLatin1String("-ns"), Qt::CaseInsensitive) == 0
            || argument.compare(QLatin1String("/ns"), Qt::CaseInsensitive) == 0)
            return true;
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
