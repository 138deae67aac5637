#pragma once

#include "fluids/outcome.h"

class CWaterElectrolits;
class QLocale;

// What the "Да" action reads from the patient panel.
struct PatientEntry {
    QString massText;
    QString heightText;
    bool maleDown = false;
    bool femaleDown = false;
};

// The top band: the mass as typed back, and the texts of the compartments. All are written
// together, or none.
struct PatientBand {
    std::optional<QString> mass;
    std::optional<QString> totalWater, intracellular, extracellular, interstitial, plasma;
    std::optional<QString> bloodVolume;
};

struct PatientSetup {
    Outcome<PatientBand> outcome;
    // The patient is set up: the chart may now follow the mouse.
    bool done = false;
};

// "Да": sets the model up from the panel and writes the top band. An empty mass or height,
// or no sex chosen, does nothing and says nothing.
PatientSetup setUpPatient(CWaterElectrolits &model, const PatientEntry &entry, const QLocale &locale);
