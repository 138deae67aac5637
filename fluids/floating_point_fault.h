#pragma once

#include "fluids/input_error.h"

namespace fluids
{

// Floating-point faults of the workbench's arithmetic. Every operation is a plain IEEE
// double operation, so that a figure does not depend on the processor or the compiler. A
// division by zero, zero divided by zero and a value too large to be a volume or a
// concentration are caught where they arise and end the handler: it keeps what it wrote
// before and shows the error box.

enum class FloatingPointFault {
    DivisionByZero, // a non-zero number divided by zero
    InvalidOperation, // zero divided by zero, or a result that is not a number
    Overflow, // a result of magnitude runawayMagnitude or more, infinity included
};

// Thrown by the checked operations below; caught by the handler that ran them.
struct FloatingPointError {
    FloatingPointFault fault;
};

// The box of a fault: caption "fluids", stop icon, the fault's text.
desktop::Message floatingPointMessage(FloatingPointFault fault);

namespace checked
{

// From 10^15 on a double no longer holds every whole number, and no volume or concentration
// of a patient comes near it: such a value comes from a runaway input (a pasted "1e308"), and
// writing its hundreds of digits would show only the last ones, which look like a figure.
inline constexpr double runawayMagnitude = 1e15;

// numerator / denominator, or FloatingPointError when the denominator is zero.
double quotient(double numerator, double denominator);

// The value itself, or FloatingPointError when it is not a number or its magnitude reaches
// runawayMagnitude.
double held(double value);

} // namespace checked

} // namespace fluids
