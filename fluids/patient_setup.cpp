#include "fluids/patient_setup.h"

#include "fluids/clswaterelectrolits.h"
#include "fluids/floating_point_fault.h"
#include "fluids/number_text.h"

namespace
{

struct CompartmentDisplay {
    const char *label;
    Compartment compartment;
};

constexpr CompartmentDisplay compartmentDisplays[] = {
    { "lblVol1", Compartment::TotalWater },
    { "lblVol2", Compartment::Intracellular },
    { "lblVol3", Compartment::Extracellular },
    { "lblVol4", Compartment::Interstitial },
    { "lblVol5", Compartment::Plasma },
    { "lblBL1", Compartment::BloodVolume },
};

} // namespace

PatientSetup SetUpPatient(CWaterElectrolits &model, const PatientEntry &entry, const QLocale &locale)
{
    PatientSetup result;
    if (entry.massText.isEmpty() || entry.heightText.isEmpty())
        return result;
    if (!entry.maleDown && !entry.femaleDown)
        return result;

    try {
        model.SetPatient(ReadNumber(entry.heightText), entry.maleDown, ReadNumber(entry.massText));
    } catch (const FloatingPointError &error) {
        result.update.message = floatingPointMessage(error.fault);
        return result;
    }
    result.update.set(QStringLiteral("lblkg"),
        QStringLiteral("вес: ") + FormatNumber(NumberPattern::WholeOrEmpty, model.mass, locale)
            + QStringLiteral(" кг"));
    for (const CompartmentDisplay &display : compartmentDisplays)
        result.update.set(QString::fromLatin1(display.label), model.CompartmentText(display.compartment, locale));
    result.done = true;
    return result;
}
