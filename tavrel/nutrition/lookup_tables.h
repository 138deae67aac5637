#pragma once

#include "shell/numeric_rules.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

// Small lookup tables: list texts and number bands mapped to the values they stand for.
namespace trofic
{

// A list text and its value; `otherwise` stands for every text not listed (none: such a
// text has no value of its own and the caller keeps what it had).
template <class Value> struct TextTable {
    QList<std::pair<QString, Value>> items;
    std::optional<Value> otherwise;
};

template <class Value> std::optional<Value> lookup(const TextTable<Value> &table, const QString &text)
{
    for (const auto &[item, value] : table.items) {
        if (TextEquals(item, text))
            return value;
    }
    return table.otherwise;
}

// Whether the text is one of the table's items, spelled exactly.
template <class Value> bool isItem(const TextTable<Value> &table, const QString &text)
{
    for (const auto &[item, value] : table.items) {
        if (TextEquals(item, text))
            return true;
    }
    return false;
}

// Bands over a number: the first band whose bound holds for x (x <= bound, or x >= bound)
// gives the value; `otherwise` stands for x past every bound.
template <class Value, class Holds> struct Bands {
    QList<std::pair<double, Value>> bands;
    Value otherwise;
};

template <class Value> using BandsAtMost = Bands<Value, std::less_equal<>>;
template <class Value> using BandsAtLeast = Bands<Value, std::greater_equal<>>;

template <class Value, class Holds> Value lookup(const Bands<Value, Holds> &table, double x)
{
    for (const auto &[bound, value] : table.bands) {
        if (Holds {}(x, bound))
            return value;
    }
    return table.otherwise;
}

} // namespace trofic
