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

// The input "Да" asks for when it is missing.
enum class PatientInput { Mass, Height, Sex };

struct PatientSetup {
    Outcome<PatientBand, PatientInput> outcome;
    // The patient is set up: the chart may now follow the mouse.
    bool done = false;
};

// "Да": sets the model up from the panel and writes the top band. A mass or height that
// reads as 0, or no sex chosen, gives the input-error box and changes nothing, so the
// previous patient's figures stay.
PatientSetup setUpPatient(CWaterElectrolits &model, const PatientEntry &entry, const QLocale &locale);
