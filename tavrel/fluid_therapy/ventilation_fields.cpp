/*
 * Greys out whichever breathing-support pair does not apply: the rate pair is enabled only for
 * spontaneous breathing, the ventilation-hours pair otherwise.
 */
#include "fluid_therapy/ventilation_fields.h"

#include <QWidget>

void enableVentilationFields(bool spontaneous, LabelledField breathingRate, LabelledField ventilationHours)
{
    breathingRate.label->setEnabled(spontaneous);
    breathingRate.field->setEnabled(spontaneous);
    ventilationHours.label->setEnabled(!spontaneous);
    ventilationHours.field->setEnabled(!spontaneous);
}
