/*
 * Implements Calc's checked steps: each reads, converts, divides, rounds or formats a value and
 * throws CalcFault rather than passing on a value that is not finite.
 */
#include "shell/calc.h"

#include "shell/numeric_rules.h"

#include <cmath>

namespace
{

double requireFinite(double value)
{
    if (!std::isfinite(value))
        throw CalcFault("value cannot be shown");
    return value;
}

} // namespace

double Calc::number(const QString &text) const
{
    return requireFinite(NumberFromText(text));
}

float Calc::single(double value) const
{
    // Checked both before and after ToSingle, so a finite double that ToSingle turns into a
    // non-finite single also stops.
    requireFinite(value);
    const float stored = ToSingle(value);
    requireFinite(stored);
    return stored;
}

double Calc::finite(double value) const
{
    return requireFinite(value);
}

double Calc::quotient(double dividend, double divisor) const
{
    // A finite quotient can still overflow, hence the later check.
    if (divisor == 0)
        throw CalcFault("division by zero");
    return requireFinite(dividend / divisor);
}

std::int32_t Calc::roundToLong(double value) const
{
    const auto rounded = RoundToLong(value);
    // An empty result from RoundToLong means the value lies beyond the 32-bit range.
    if (!rounded)
        throw CalcFault("beyond the 32-bit range");
    return *rounded;
}

QString Calc::singleText(double value) const
{
    return SingleText(single(value), m_locale);
}

QString Calc::doubleText(double value) const
{
    return DoubleText(requireFinite(value), m_locale);
}
