#pragma once

#include "fluids/outcome.h"

// Floating-point faults of the workbench's arithmetic. The arithmetic runs in long double,
// as wide as the intermediate results the figures are defined with, and is rounded to a
// double wherever a value is held. A division by zero, zero divided by zero and a value
// beyond the range of a double are caught where they arise and end the handler: it keeps
// what it wrote before and shows the error box.

enum class FloatingPointFault {
    DivisionByZero, // a non-zero number divided by zero
    InvalidOperation, // zero divided by zero, or a result that is not a number
    Overflow, // a result beyond the range of a double
};

// Thrown by the checked operations below; caught by the handler that ran them.
struct FloatingPointError {
    FloatingPointFault fault;
};

// The box of a fault: caption "fluids", stop icon, the fault's text.
Message floatingPointMessage(FloatingPointFault fault);

namespace checked
{

// numerator / denominator, or FloatingPointError when the denominator is zero.
long double quotient(long double numerator, long double denominator);

// The value rounded to a double, or FloatingPointError when it is not a finite double.
double held(long double value);

} // namespace checked
