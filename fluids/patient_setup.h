#pragma once

#include "fluids/form_update.h"

class CWaterElectrolits;
class QLocale;

// What the "Да" action reads from the patient panel.
struct PatientEntry {
    QString massText; // txtkg
    QString heightText; // txtcm
    bool maleDown = false; // sbSex1
    bool femaleDown = false; // sbSex2
};

struct PatientSetup {
    // lblkg, lblVol1 to lblVol5 and lblBL1, or nothing at all; a floating-point box.
    FormUpdate update;
    // The patient is set up: the chart may now follow the mouse.
    bool done = false;
};

// "Да": sets the model up from the panel and writes the top band. An empty mass or height,
// or no sex chosen, does nothing and says nothing.
PatientSetup SetUpPatient(CWaterElectrolits &model, const PatientEntry &entry, const QLocale &locale);
