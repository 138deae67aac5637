/*
 * Turns a volume typed in the sector page into per-kind shares of plasma, interstitial space and
 * cells, formatted to one decimal. distributeOverSectors first rejects a volume that reads as 0 or
 * a model with no patient, then reads the volume once and asks the model for each sector and kind
 * in turn. A floating-point fault ends the loops, and the texts already written stay in the
 * outcome beside the fault's message.
 */
#include "fluids/sector_distribution.h"

#include "fluids/clswaterelectrolits.h"
#include "fluids/floating_point_fault.h"
#include "fluids/missing_input.h"
#include "fluids/number_text.h"

namespace fluids
{

namespace
{

// Pairs a sector with the SectorShares member it fills, so one loop writes all three rows.
struct SectorRow {
    Sector sector;
    SectorShares::PerKind SectorShares::*outputs;
};

constexpr SectorRow sectorRows[] = { { Sector::Plasma, &SectorShares::plasma },
    { Sector::Interstitial, &SectorShares::interstitial }, { Sector::Cells, &SectorShares::cells } };

} // namespace

desktop::Outcome<SectorShares, SectorInput> distributeOverSectors(
    const CWaterElectrolits &model, const QString &volumeText, const QLocale &locale)
{
    desktop::Outcome<SectorShares, SectorInput> outcome;
    // The model has no compartments until "Да" sets a patient up.
    const bool noPatient = model.totalWater == 0;
    // When both the volume and the patient are missing, the focus goes to the mass, because the
    // patient is tested first.
    if (isMissingNumber(volumeText) || noPatient) {
        outcome.message = inputErrorMessage();
        outcome.focus = noPatient ? SectorInput::Mass : SectorInput::Volume;
        return outcome;
    }
    const double volume = ReadNumber(volumeText);
    try {
        for (const SectorRow &row : sectorRows) {
            for (int kind = 0; kind < solutionKindCount; ++kind) {
                (outcome.outputs.*row.outputs)[kind]
                    = FormatNumber(NumberPattern::OneDecimal, model.SectorShare(volume, row.sector, kind), locale);
            }
        }
    } catch (const FloatingPointError &error) {
        // Rows written before the fault are kept in outputs; a fault in the interstitial row, for
        // example, leaves the plasma row filled and the rest empty.
        outcome.message = floatingPointMessage(error.fault);
    }
    return outcome;
}

} // namespace fluids
