#pragma once

#include "fluid_therapy/respiratory_term.h"
#include "shell/form_update.h"

#include <QStringList>

class QLocale;

// The infusion plan with the previous day's water balance carried over (window infusFrm).
namespace BalancePlan
{

// The items of the previous day's breathing-support list.
const VentilationItems &previousDayVentilationItems();

// Controls the computation reads and writes, by object name.
const QStringList &inputFields();
const QStringList &outputFields();

FormUpdate compute(const FormTexts &inputs, const QLocale &locale);

// The starting texts of the lists.
FormUpdate startingTexts();
// "сбросить": empties the fields and outputs and sets the breathing and hours lists back;
// the temperature list keeps its text.
FormUpdate reset();

} // namespace BalancePlan
