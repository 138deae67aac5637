/*
 * An input counts as missing when ReadNumber reads its text as 0.
 */
#include "fluids/missing_input.h"

#include "fluids/number_text.h"

namespace fluids
{

bool isMissingNumber(const QString &text)
{
    return ReadNumber(text) == 0;
}

} // namespace fluids
