#include "fluids/sector_distribution.h"

#include "fluids/clswaterelectrolits.h"
#include "fluids/floating_point_fault.h"
#include "fluids/number_text.h"
#include "fluids/solution_kinds.h"

namespace
{

struct SectorRow {
    Sector sector;
    const char *suffix; // of the output labels lblSol<kind><suffix>
};

constexpr SectorRow sectorRows[] = { { Sector::Plasma, "" }, { Sector::Interstitial, "0" }, { Sector::Cells, "1" } };

} // namespace

FormUpdate DistributeOverSectors(const CWaterElectrolits &model, const QString &volumeText, const QLocale &locale)
{
    FormUpdate update;
    if (volumeText.isEmpty())
        return update;
    const double volume = ReadNumber(volumeText);
    try {
        for (const SectorRow &row : sectorRows) {
            for (int kind = 0; kind < solutionKindCount; ++kind) {
                update.set(QStringLiteral("lblSol") + QString::number(kind) + QString::fromLatin1(row.suffix),
                    FormatNumber(NumberPattern::OneDecimal, model.SectorShare(volume, row.sector, kind), locale));
            }
        }
    } catch (const FloatingPointError &error) {
        update.message = floatingPointMessage(error.fault);
    }
    return update;
}
