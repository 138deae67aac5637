/*
 * Decides whether a breathing-support list holds one of its three items.
 */
#include "fluid_therapy/missing_choices.h"

#include "shell/numeric_rules.h"

bool isVentilationUnchosen(const QString &listText, const VentilationItems &items)
{
    return !TextEquals(listText, items.warmedAndHumidified) && !TextEquals(listText, items.dryGas)
        && !TextEquals(listText, items.spontaneous);
}
