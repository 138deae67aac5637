#pragma once

#include "fluids/input_error.h"

class QLocale;

namespace fluids
{

class CWaterElectrolits;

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
    desktop::Outcome<PatientBand, PatientInput> outcome;
    // The patient is set up: the chart may now follow the mouse.
    bool done = false;
};

// Beyond these no human body lies: a mass or height outside them is a slip (a decimal point
// misplaced, "0.0000001" pasted), not a patient, and would give a blood volume of nothing
// and a haemoglobin after dilution of minus billions. The shortest body is the one whose
// ideal mass (clswaterelectrolits.h) is above zero: below it a heavy patient's volumes would
// come out negative. The plausibility sign beside the fields has narrower ranges of its own
// (plausible_ranges.h) and blocks nothing.
inline constexpr double lightestBody = 0.5, heaviestBody = 1000; // kg
inline constexpr double tallestBody = 300; // cm

// "Да": sets the model up from the panel and writes the top band. A mass or height that
// reads as 0, or no sex chosen, gives the input-error box and changes nothing, so the
// previous patient's figures stay; so does a mass or height beyond the bounds of a body,
// for the chosen sex. One beyond the range of numbers brings the floating-point error box.
PatientSetup setUpPatient(CWaterElectrolits &model, const PatientEntry &entry, const QLocale &locale);

} // namespace fluids
