/*
 * Maps an age to a daily fluid requirement per kilogram from one ordered table of age bands. The
 * same table is written out as tooltip text.
 */
#include "fluid_therapy/fluid_requirement.h"

#include "shell/tooltip_text.h"

#include <QStringList>

#include <cmath>
#include <iterator>
#include <limits>

namespace
{

struct AgeBand {
    double upToAge; // inclusive
    double mlPerKg;
};

constexpr AgeBand ageBands[] = {
    { 60, 30 },
    { 70, 25 },
    { std::numeric_limits<double>::infinity(), 20 },
};

} // namespace

// The first band whose inclusive upper age reaches the age decides: 60 gives 30, 60.5 gives 25, 71
// gives 20. The fallback after the loop is reached only when no comparison holds, as for a NaN
// age.
double requirementPerKgByAge(float age)
{
    for (const AgeBand &band : ageBands) {
        if (age <= band.upToAge)
            return band.mlPerKg;
    }
    return ageBands[std::size(ageBands) - 1].mlPerKg;
}

QString requirementBandsTooltip(const QLocale &locale)
{
    QStringList bands;
    // The first band is phrased with "при возрасте до … лет включительно", the infinite one with
    // "старше", and the others with "до … включительно".
    for (const AgeBand &band : ageBands) {
        const QString perKg = tooltipNumber(locale, band.mlPerKg);
        if (bands.isEmpty())
            bands << QStringLiteral("%1 мл/кг при возрасте до %2 лет включительно")
                         .arg(perKg, tooltipNumber(locale, band.upToAge));
        else if (std::isinf(band.upToAge))
            bands << QStringLiteral("%1 — старше").arg(perKg);
        else
            bands << QStringLiteral("%1 — до %2 включительно").arg(perKg, tooltipNumber(locale, band.upToAge));
    }
    return bands.join(QStringLiteral(", "));
}
