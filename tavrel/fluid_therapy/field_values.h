#pragma once

#include "shell/form_update.h"

#include <QStringList>

class Calc;

// Reading the windows' fields by control name, and emptying them, the same way in
// every fluid-therapy computation.

// The field's text through NumberFromText, as a double.
double numberIn(const Calc &calc, const FormTexts &inputs, const QString &field);
// The same, stored in single precision.
float singleIn(const Calc &calc, const FormTexts &inputs, const QString &field);

// Writes an empty text into each of `fields`, in order.
void emptyFields(FormUpdate &update, const QStringList &fields);
