#include "scores/score_table.h"

#include "shell/numeric_rules.h"

std::optional<int> pointsOf(const ScoreTable &table, const QString &text)
{
    for (const ScoreItem &item : table) {
        if (TextEquals(item.text, text))
            return item.points;
    }
    return std::nullopt;
}
