#pragma once

#include "shell/form_update.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The severity scores are tables: each list item is a text that scores a fixed number of
// points. The item's text is the key; a list's text counts only when spelled exactly like it.

struct ScoreItem
{
    QString text;
    int points;
};

using ScoreTable = QList<ScoreItem>;

// The points of the item spelled exactly like `text`; nothing for a text that is no item.
std::optional<int> pointsOf(const ScoreTable &table, const QString &text);

QStringList itemTexts(const ScoreTable &table);

// A list of a score window: the items it offers, in order, and the text it shows on opening.
struct ListContent
{
    QString name;
    QStringList items;
    QString startingText;
};

// The starting text of each list, in order.
FormUpdate startingTexts(const QList<ListContent> &lists);
