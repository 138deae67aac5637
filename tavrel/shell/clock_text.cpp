#include "shell/clock_text.h"

#include <QRegularExpression>

namespace
{

// The locale's long time format carries the seconds; the clock drops the time zone and
// the hour's leading zero, as the regional clock the doctors are used to shows it
// (9:05:07 rather than 09:05:07).
QString clockTimeFormat(const QLocale &locale)
{
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(QRegularExpression(QStringLiteral("\\s*t+\\s*")));
    format.replace(QStringLiteral("HH"), QStringLiteral("H"));
    format.replace(QStringLiteral("hh"), QStringLiteral("h"));
    return format.trimmed();
}

} // namespace

ClockTexts clockTexts(const QDateTime &moment, const QLocale &locale)
{
    return { locale.toString(moment.time(), clockTimeFormat(locale)),
        locale.toString(moment.date(), QLocale::ShortFormat) };
}
