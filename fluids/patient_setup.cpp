/*
 * Handles "Да": checks the panel's mass, height and sex, rejects a body outside the bounds, sets
 * up the model, and fills the top band's texts from it. Each failure returns early with a message
 * and, for a missing or out-of-range input, that input to focus. In that case done stays false and
 * no band text is set.
 */
#include "fluids/patient_setup.h"

#include "fluids/clswaterelectrolits.h"
#include "fluids/floating_point_fault.h"
#include "fluids/missing_input.h"
#include "fluids/number_text.h"

#include <cmath>
#include <utility>

namespace fluids
{

namespace
{

// Pairs a band field, held as a member pointer, with the compartment whose text fills it, so one
// loop fills all six.
struct CompartmentDisplay {
    std::optional<QString> PatientBand::*output;
    Compartment compartment;
};

constexpr CompartmentDisplay compartmentDisplays[] = {
    { &PatientBand::totalWater, Compartment::TotalWater },
    { &PatientBand::intracellular, Compartment::Intracellular },
    { &PatientBand::extracellular, Compartment::Extracellular },
    { &PatientBand::interstitial, Compartment::Interstitial },
    { &PatientBand::plasma, Compartment::Plasma },
    { &PatientBand::bloodVolume, Compartment::BloodVolume },
};

} // namespace

PatientSetup setUpPatient(CWaterElectrolits &model, const PatientEntry &entry, const QLocale &locale)
{
    PatientSetup result;
    // Checked in this order, so when several are missing, the first listed gets the focus.
    const std::pair<PatientInput, bool> required[] = {
        { PatientInput::Mass, isMissingNumber(entry.massText) },
        { PatientInput::Height, isMissingNumber(entry.heightText) },
        { PatientInput::Sex, !entry.maleDown && !entry.femaleDown },
    };
    for (const auto &[input, missing] : required) {
        if (missing) {
            result.outcome.message = inputErrorMessage();
            result.outcome.focus = input;
            return result;
        }
    }

    const double height = ReadNumber(entry.heightText), mass = ReadNumber(entry.massText);
    // Infinities pass on to the model, which reports them as an overflow.
    const auto beyond = [](double value, double least, double most) {
        // Only a finite value can fall outside: a mass of 0.3 is beyond, while an infinite one
        // goes on.
        return std::isfinite(value) && (value < least || value > most);
    };
    const bool massBeyond = beyond(mass, lightestBody, heaviestBody);
    // A finite height up to the tallest keeps the ideal mass's arithmetic far from a fault.
    const bool heightBeyond = std::isfinite(height) && (height > tallestBody || idealMass(height, entry.maleDown) <= 0);
    if (massBeyond || heightBeyond) {
        result.outcome.message = inputErrorMessage();
        // When both are beyond, the mass gets the focus.
        result.outcome.focus = massBeyond ? PatientInput::Mass : PatientInput::Height;
        return result;
    }

    try {
        // A fault returns its own message with no focus and leaves every band text unset.
        model.SetPatient(height, entry.maleDown, mass);
    } catch (const FloatingPointError &error) {
        result.outcome.message = floatingPointMessage(error.fault);
        return result;
    }
    PatientBand &band = result.outcome.outputs;
    // Rounded to a whole number with halves away from zero, so a model mass of 70.5 shows "вес: 71
    // кг".
    band.mass = QStringLiteral("вес: ") + FormatNumber(NumberPattern::WholeOrEmpty, model.mass, locale)
        + QStringLiteral(" кг");
    for (const CompartmentDisplay &display : compartmentDisplays)
        band.*display.output = model.CompartmentText(display.compartment, locale);
    // Set only once every band text is written.
    result.done = true;
    return result;
}

} // namespace fluids
