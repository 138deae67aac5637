#include "fluids/floating_point_fault.h"

#include <cmath>

Message floatingPointMessage(FloatingPointFault fault)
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
    return { text, QStringLiteral("fluids"), Message::Icon::Stop };
}

namespace checked
{

long double quotient(long double numerator, long double denominator)
{
    if (denominator == 0) {
        if (numerator == 0 || std::isnan(numerator))
            throw FloatingPointError { FloatingPointFault::InvalidOperation };
        throw FloatingPointError { FloatingPointFault::DivisionByZero };
    }
    const long double result = numerator / denominator;
    if (std::isnan(result))
        throw FloatingPointError { FloatingPointFault::InvalidOperation };
    return result;
}

double held(long double value)
{
    if (std::isnan(value))
        throw FloatingPointError { FloatingPointFault::InvalidOperation };
    // The largest long double that still rounds to a finite double: DBL_MAX plus half an ulp.
    // Checked before the conversion, which would be undefined beyond it.
    constexpr long double limit = 0x1.fffffffffffff8p1023L;
    if (std::fabs(value) >= limit)
        throw FloatingPointError { FloatingPointFault::Overflow };
    return static_cast<double>(value);
}

} // namespace checked
