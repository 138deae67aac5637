#pragma once

#include <QString>

#include <optional>
#include <span>

class QLocale;

// A list item and the factor it stands for (ml per kg, ml per hour and the like).
struct ItemFactor {
    QString item;
    double factor;
};

// The factor of the item that the list's text spells exactly (TextEquals), or nothing
// when the text is none of the items.
std::optional<double> factorOfItem(std::span<const ItemFactor> table, const QString &listText);

// The table in words for a tooltip: "item — factor" pairs joined by "; ", the factors
// written with the locale's decimal separator.
QString itemFactorsTooltip(const QLocale &locale, std::span<const ItemFactor> table);
