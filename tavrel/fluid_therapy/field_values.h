#pragma once

#include <QString>

class Calc;

// A typed text through NumberFromText, stored in single precision, as every
// fluid-therapy computation holds its inputs.
float singleOf(const Calc &calc, const QString &text);
