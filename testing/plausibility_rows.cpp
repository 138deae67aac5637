/*
 * Adds seven test rows in a fixed order through ROW. Only "below" and "above" carry HINT, and
 * "empty" types an empty text.
 */
#include "testing/plausibility_rows.h"

namespace testing
{

void addPlausibilityRows(const TypedRange &range, const QString &hint, const PlausibilityRow &row)
{
    row("inside", range.inside, QString());
    row("lowest", range.lowest, QString());
    row("highest", range.highest, QString());
    row("below", range.belowLowest, hint);
    row("above", range.aboveHighest, hint);
    row("empty", QString(), QString());
    row("no number", range.noNumber, QString());
}

} // namespace testing
