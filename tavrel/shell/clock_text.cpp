#include "shell/clock_text.h"

namespace
{

// The format without its time zone: each run of "t" goes with the white space of any kind on
// either side.
// Written out rather than as a pattern, which would load the regular-expression engine at
// start for this one use.
QString withoutTimeZone(const QString &format)
{
    QString kept;
    for (qsizetype i = 0; i < format.size();) {
        qsizetype end = i;
        while (end < format.size() && format[end].isSpace())
            ++end;
        if (end < format.size() && format[end] == u't') {
            while (end < format.size() && format[end] == u't')
                ++end;
            while (end < format.size() && format[end].isSpace())
                ++end;
            i = end;
        } else {
            kept += format[i++];
        }
    }
    return kept;
}

// The locale's long time format carries the seconds; the clock drops the time zone and
// the hour's leading zero, as the regional clock the doctors are used to shows it
// (9:05:07 rather than 09:05:07).
QString clockTimeFormat(const QLocale &locale)
{
    QString format = withoutTimeZone(locale.timeFormat(QLocale::LongFormat));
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
