/*
 * Looks up and words factor tables whose rows are keyed by exact list texts.
 */
#include "fluid_therapy/item_factors.h"

#include "shell/numeric_rules.h"
#include "shell/tooltip_text.h"

#include <QStringList>

std::optional<double> factorOfItem(std::span<const ItemFactor> table, const QString &listText)
{
    for (const ItemFactor &row : table) {
        // The first matching row wins, so a repeated item takes its earlier factor. An empty table
        // always yields nothing.
        if (TextEquals(listText, row.item))
            return row.factor;
    }
    return std::nullopt;
}

QString itemFactorsTooltip(const QLocale &locale, std::span<const ItemFactor> table)
{
    QStringList words;
    for (const ItemFactor &row : table)
        words << row.item + QStringLiteral(" — ") + tooltipNumber(locale, row.factor);
    // Rows appear in table order, and an empty table gives an empty text.
    return words.join(QStringLiteral("; "));
}
