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

FormUpdate startingTexts(const QList<ListContent> &lists)
{
    FormUpdate update;
    for (const ListContent &content : lists)
        update.set(content.name, content.startingText);
    return update;
}
