#pragma once

#include <QString>

namespace fluids
{

// An input a handler cannot do without is missing when its text reads as 0 (ReadNumber):
// empty, blanks only, no number at its start ("abc", "-", "."), or 0 itself. A figure
// computed from it would be made up (a haemoglobin of 0 gives negative colloids).
bool isMissingNumber(const QString &text);

} // namespace fluids
