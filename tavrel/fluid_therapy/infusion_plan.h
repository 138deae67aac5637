#pragma once

#include "fluid_therapy/respiratory_term.h"
#include "shell/form_update.h"

#include <QStringList>

class QLocale;

// The infusion plan without the previous day's balance (window infus0frm).
namespace InfusionPlan
{

using ::ventilationPrompt;

// Controls the computation reads and writes, by object name.
const QStringList &inputFields();
const QStringList &outputFields();

FormUpdate compute(const FormTexts &inputs, const QLocale &locale);

// The starting texts of the lists; also what "сбросить" sets them to.
FormUpdate startingTexts();
// "сбросить": empties the fields and outputs and sets the lists back.
FormUpdate reset();

// A pick in the breathing-support list enables the breathing-rate pair for "нет ВЛ"
// and the ventilation-hours pair for every other item.
bool isSpontaneousBreathing(const QString &listText);

} // namespace InfusionPlan
