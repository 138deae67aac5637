#pragma once

#include "shell/numeric_rules.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// Small lookup tables: list texts and number bands mapped to the values they stand for.
namespace trofic {

// A list text and its value; `otherwise` stands for every text not listed (none: such a
// text has no value of its own and the caller keeps what it had).
template <class Value>
struct TextTable {
    QList<std::pair<QString, Value>> items;
    std::optional<Value> otherwise;
};

template <class Value>
std::optional<Value> lookup(const TextTable<Value> &table, const QString &text)
{
    for (const auto &[item, value] : table.items) {
        if (TextEquals(item, text))
            return value;
    }
    return table.otherwise;
}

// Bands closed at the top: the first band with x <= bound, `above` past the last bound.
template <class Value>
struct BandsAtMost {
    QList<std::pair<double, Value>> bands;
    Value above;
};

template <class Value>
Value lookup(const BandsAtMost<Value> &table, double x)
{
    for (const auto &[bound, value] : table.bands) {
        if (x <= bound)
            return value;
    }
    return table.above;
}

// Bands closed at the bottom: the first band with x >= bound, `below` under the last bound.
template <class Value>
struct BandsAtLeast {
    QList<std::pair<double, Value>> bands;
    Value below;
};

template <class Value>
Value lookup(const BandsAtLeast<Value> &table, double x)
{
    for (const auto &[bound, value] : table.bands) {
        if (x >= bound)
            return value;
    }
    return table.below;
}

} // namespace trofic
