#include "scores/score_table.h"

#include "shell/numeric_rules.h"

#include <QStringList>

std::optional<int> pointsOf(const ScoreTable &table, const QString &text)
{
    for (const ScoreItem &item : table) {
        if (TextEquals(item.text, text))
            return item.points;
    }
    return std::nullopt;
}

QString scoreTableTooltip(const ScoreTable &table)
{
    QStringList words;
    for (const ScoreItem &item : table)
        words << item.text + QStringLiteral(" — ") + QString::number(item.points);
    return words.join(QStringLiteral("; "));
}
