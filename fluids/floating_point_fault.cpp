/*
 * Turns a FloatingPointFault into its error box and supplies the two checked steps that raise
 * FloatingPointError. quotient guards a division before and after it is done, and held guards a
 * value already computed. The handler that runs them catches the error and shows
 * floatingPointMessage.
 */
#include "fluids/floating_point_fault.h"

#include <cmath>

namespace fluids
{

desktop::Message floatingPointMessage(FloatingPointFault fault)
{
    QString text;
    switch (fault) {
    case FloatingPointFault::DivisionByZero:
        text = QStringLiteral("Floating point division by zero");
        break;
    case FloatingPointFault::InvalidOperation:
        text = QStringLiteral("Invalid floating point operation");
        break;
    case FloatingPointFault::Overflow:
        text = QStringLiteral("Floating point overflow");
        break;
    }
    return { text, QStringLiteral("fluids"), desktop::Message::Icon::Stop };
}

namespace checked
{

double quotient(double numerator, double denominator)
{
    // An infinite operand is an overflow that an unchecked step before let through.
    if (std::isinf(numerator) || std::isinf(denominator))
        throw FloatingPointError { FloatingPointFault::Overflow };
    // 0/0 and NaN/0 are invalid operations, and any other finite numerator over zero is a division
    // by zero: 5/0 gives DivisionByZero.
    if (denominator == 0) {
        if (numerator == 0 || std::isnan(numerator))
            throw FloatingPointError { FloatingPointFault::InvalidOperation };
        throw FloatingPointError { FloatingPointFault::DivisionByZero };
    }
    const double result = numerator / denominator;
    // This catches a NaN numerator over a non-zero denominator.
    if (std::isnan(result))
        throw FloatingPointError { FloatingPointFault::InvalidOperation };
    return result;
}

double held(double value)
{
    if (std::isnan(value))
        throw FloatingPointError { FloatingPointFault::InvalidOperation };
    // Infinity also fails here because its magnitude exceeds the bound; 2e15 or -2e15 gives
    // Overflow.
    if (std::fabs(value) >= runawayMagnitude)
        throw FloatingPointError { FloatingPointFault::Overflow };
    return value;
}

} // namespace checked

} // namespace fluids
