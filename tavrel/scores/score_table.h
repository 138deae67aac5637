#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QLocale;

// The severity scores are tables: each list item is a text that scores a fixed number of
// points. The item's text is the key; a list's text counts only when spelled exactly like it.

struct ScoreItem {
    QString text;
    int points;
};

using ScoreTable = QList<ScoreItem>;

// The points of the item spelled exactly like `text`; nothing for a text that is no item.
std::optional<int> pointsOf(const ScoreTable &table, const QString &text);

// Whether the interval a list item begins with ("50-69", "<=49", ">=160", "<70 без инотропов";
// whole numbers, a value counting as the whole number it rounds to) holds a helper's value as
// shown ("63,33"); nothing when the item begins with no interval or the value is no number.
std::optional<bool> intervalHolds(const QString &item, const QString &shownValue, const QLocale &locale);

// "Выбранный интервал не содержит рассчитанное значение 63,33" with the value as shown, when
// the item's interval does not hold it; nothing when it does, the item begins with no
// interval or the shown value is no number.
std::optional<QString> intervalWarning(const QString &item, const QString &shownValue, const QLocale &locale);

// The one item of ITEMS whose interval holds the value; nothing when none or several do.
std::optional<QString> itemHolding(const QStringList &items, const QString &shownValue, const QLocale &locale);

// The table in words for a tooltip: "item — points" joined by "; ".
QString scoreTableTooltip(const ScoreTable &table);

// One text field of every row of a table, in order.
template <class Row> QStringList columnOf(const QList<Row> &rows, QString Row::*field)
{
    QStringList texts;
    texts.reserve(rows.size());
    for (const Row &row : rows)
        texts.append(row.*field);
    return texts;
}

// The row whose `field` is `key`, or nullptr.
template <class Row, class Key> const Row *rowWith(const QList<Row> &rows, Key Row::*field, const Key &key)
{
    for (const Row &row : rows) {
        if (row.*field == key)
            return &row;
    }
    return nullptr;
}

// A list of a score window, named by its score's own key (which the window maps to its
// control): the items it offers, in order, and the text it shows on opening.
template <class Key> struct ListContent {
    Key list;
    QStringList items;
    QString startingText;
};
