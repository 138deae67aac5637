#pragma once

#include <QString>

#include <functional>

namespace testing
{

// A field's plausible range as typed into it: its bounds, a value inside, the values just
// beyond each bound, and a text that is no number.
struct TypedRange {
    QString lowest;
    QString highest;
    QString inside;
    QString belowLowest;
    QString aboveHighest;
    QString noNumber;
};

// Adds a test row through ROW for each text that tells whether a field's sign follows its
// range: inside, on each bound, just beyond each (where HINT shows), empty and no number
// (where none shows). ROW adds the row with the columns its test declared.
using PlausibilityRow = std::function<void(const char *label, const QString &text, const QString &hint)>;
void addPlausibilityRows(const TypedRange &range, const QString &hint, const PlausibilityRow &row);

} // namespace testing
