#include "fluid_therapy/item_factors.h"

#include "shell/numeric_rules.h"

std::optional<double> factorOfItem(std::span<const ItemFactor> table, const QString &listText)
{
    for (const ItemFactor &row : table) {
        if (TextEquals(listText, row.item))
            return row.factor;
    }
    return std::nullopt;
}
