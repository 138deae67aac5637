/*
 * Looks up points in the score tables and checks a helper's value against the interval that an
 * item begins with. intervalHolds parses the item and rounds the value. intervalWarning and
 * itemHolding read its answer with opposite defaults, so an item with no interval never warns and
 * is never picked.
 */
#include "scores/score_table.h"

#include "shell/numeric_rules.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

std::optional<int> pointsOf(const ScoreTable &table, const QString &text)
{
    for (const ScoreItem &item : table) {
        // The first matching item decides, so a repeated text scores its first entry.
        if (TextEquals(item.text, text))
            return item.points;
    }
    return std::nullopt;
}

std::optional<bool> intervalHolds(const QString &item, const QString &shownValue, const QLocale &locale)
{
    // An optional comparison, a whole number and an optional "-high", followed by a blank or the
    // end. An item with a decimal bound such as "38.5-38.9" does not match.
    static const QRegularExpression interval(QStringLiteral("^(<=|>=|<|>)?(\\d+)(?:-(\\d+))?(?:\\s|$)"));
    const QRegularExpressionMatch match = interval.match(item);
    bool read = false;
    // The shown value is read with the caller's locale, so "63,33" is a number under a Russian
    // locale.
    const double value = locale.toDouble(shownValue.trimmed(), &read);
    if (!match.hasMatch() || !read)
        return std::nullopt;
    const QString comparison = match.captured(1);
    const double low = match.captured(2).toDouble();
    const double high = match.hasCaptured(3) ? match.captured(3).toDouble() : low;
    // The bounds are whole numbers: a value holds as the whole number it rounds to, halves up.
    if (comparison == u"<=")
        return value < low + 0.5;
    if (comparison == u"<")
        return value < low - 0.5;
    if (comparison == u">=")
        return value >= low - 0.5;
    if (comparison == u">")
        return value >= low + 0.5;
    // For example, "50-69" holds from 49.5 up to but not including 69.5, so 69.4 holds and 69.5
    // does not.
    return value >= low - 0.5 && value < high + 0.5;
}

std::optional<QString> intervalWarning(const QString &item, const QString &shownValue, const QLocale &locale)
{
    // With no interval or no number the answer defaults to true, so there is no warning.
    if (intervalHolds(item, shownValue, locale).value_or(true))
        return std::nullopt;
    return QStringLiteral("Выбранный интервал не содержит рассчитанное значение ") + shownValue.trimmed();
}

std::optional<QString> itemHolding(const QStringList &items, const QString &shownValue, const QLocale &locale)
{
    std::optional<QString> holding;
    for (const QString &item : items) {
        if (!intervalHolds(item, shownValue, locale).value_or(false))
            continue;
        // A second holding item makes the answer ambiguous, so nothing is picked. For example, 11
        // falls only in "10-12" (9.5 to 12.5) and is picked.
        if (holding)
            return std::nullopt;
        holding = item;
    }
    return holding;
}

QString scoreTableTooltip(const ScoreTable &table)
{
    QStringList words;
    for (const ScoreItem &item : table)
        words << item.text + QStringLiteral(" — ") + QString::number(item.points);
    return words.join(QStringLiteral("; "));
}
