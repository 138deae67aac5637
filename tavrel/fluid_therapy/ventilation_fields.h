#pragma once

class QWidget;

// A field of a breathing-support block with the label beside it.
struct LabelledField {
    QWidget *label;
    QWidget *field;
};

// Enables the breathing-rate pair for spontaneous breathing and the ventilation-hours pair
// otherwise. Disabling only greys a pair out: its text stays, and the computation reads
// fields by the list's text alone.
void enableVentilationFields(bool spontaneous, LabelledField breathingRate, LabelledField ventilationHours);
