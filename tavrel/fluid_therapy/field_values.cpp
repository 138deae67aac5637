/*
 * Parses a typed text with Calc and rounds it to single precision.
 */
#include "fluid_therapy/field_values.h"

#include "shell/calc.h"

float singleOf(const Calc &calc, const QString &text)
{
    return calc.single(calc.number(text));
}
