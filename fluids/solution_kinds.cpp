/*
 * Looks up, in one table indexed by solution kind and sector, what share of an infused volume ends
 * in that sector: either the ratio of two model compartments, read through pointers to members, or
 * a fixed number. solutionShare turns a row into numbers for a given model, and
 * solutionShareTooltip turns the same row into words, naming compartments through a second table,
 * so figures and tooltips come from one source. A kind outside 0 to 2 gives the share 0 / 1 and an
 * empty tooltip.
 */
#include "fluids/solution_kinds.h"

#include "fluids/number_text.h"

namespace fluids
{

namespace
{

using Field = double CWaterElectrolits::*;

// A share is part / whole of two compartments, or a fixed share where `whole` is null.
struct ShareRow {
    Field part;
    Field whole;
    double fixed;
};

// A sector that a kind does not reach: the fixed share 0, e.g. kind 1 in the cells, kinds 2
// outside the plasma.
constexpr ShareRow none { nullptr, nullptr, 0 };

// Rows: kinds 0 to 2; columns: plasma, interstitial space, cells.
constexpr ShareRow shares[solutionKindCount][3] = {
    { { &CWaterElectrolits::plasma, &CWaterElectrolits::totalWater, 0 },
        { &CWaterElectrolits::interstitial, &CWaterElectrolits::totalWater, 0 },
        { &CWaterElectrolits::intracellular, &CWaterElectrolits::totalWater, 0 } },
    { { &CWaterElectrolits::plasma, &CWaterElectrolits::extracellular, 0 },
        { &CWaterElectrolits::interstitial, &CWaterElectrolits::extracellular, 0 }, none },
    { { nullptr, nullptr, 1 }, none, none },
};

// The compartments a share names, in a tooltip's words.
struct FieldName {
    Field field;
    const char16_t *name;
};

constexpr FieldName fieldNames[] = {
    { &CWaterElectrolits::totalWater, u"общий объём воды" },
    { &CWaterElectrolits::intracellular, u"внутриклеточный объём" },
    { &CWaterElectrolits::extracellular, u"внеклеточный объём" },
    { &CWaterElectrolits::interstitial, u"интерстициальный объём" },
    { &CWaterElectrolits::plasma, u"плазма" },
};

// Linear search of the five named compartments; a field not listed gives an empty name.
QString nameOf(Field field)
{
    for (const FieldName &row : fieldNames) {
        if (row.field == field)
            return QString::fromUtf16(row.name);
    }
    return QString();
}

} // namespace

SectorFraction solutionShare(const CWaterElectrolits &model, int kind, Sector sector)
{
    if (kind < 0 || kind >= solutionKindCount)
        return { 0, 1 };
    // The sector's value is used directly as a column index, so it must be 0, 1 or 2.
    const ShareRow &row = shares[kind][static_cast<int>(sector)];
    // A null whole marks a fixed share, returned over 1, e.g. kind 2 in the plasma gives 1 / 1.
    if (!row.whole)
        return { row.fixed, 1 };
    // Both compartments read from the model as they stand, e.g. kind 1 in the plasma gives plasma
    // / extracellular, divided by the caller.
    return { model.*row.part, model.*row.whole };
}

QString solutionShareTooltip(int kind, Sector sector, const QLocale &locale)
{
    if (kind < 0 || kind >= solutionKindCount)
        return QString();
    const ShareRow &row = shares[kind][static_cast<int>(sector)];
    if (!row.whole)
        return constantText(row.fixed, locale);
    return nameOf(row.part) + QStringLiteral(" / ") + nameOf(row.whole);
}

} // namespace fluids
