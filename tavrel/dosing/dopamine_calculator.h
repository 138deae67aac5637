#pragma once

#include "shell/form_update.h"

#include <QStringList>

class QLocale;

// The three dopamine calculators of window Form2, one per column, each with its own
// "рассчитать" and "сбросить".
namespace DopamineCalculator
{

enum class Column {
    InfusionRate, // rate for a required dose
    ReceivedDose, // dose delivered by a running infusion
    Concentration, // milligrams, millilitres or per cent, by the mode in the list
};

// Controls the column's computation reads, by object name.
QStringList inputFields(Column column);

// "рассчитать": nothing at all while any of the column's text boxes is empty.
FormUpdate compute(Column column, const FormTexts &inputs, const QLocale &locale);

// "сбросить": empties the column's text boxes and results; the mode and captions stay.
FormUpdate reset(Column column);

// Picking a mode of the concentration column sets its three captions; any other text
// changes nothing.
FormUpdate concentrationCaptions(const QString &listText);

} // namespace DopamineCalculator
