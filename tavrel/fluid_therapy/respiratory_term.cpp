/*
 * Counts the daily respiratory water loss for a breathing-support list's text and tells which pick
 * means spontaneous breathing. The item texts of the coming-period lists are kept in one static
 * set.
 */
#include "fluid_therapy/respiratory_term.h"

#include "shell/calc.h"
#include "shell/numeric_rules.h"

const VentilationItems &expectedVentilationItems()
{
    // The set is built once, on the first call, so callers may keep the returned reference.
    static const VentilationItems items { QStringLiteral("с согр. и увл. газовой смеси"),
        QStringLiteral("без согр. и увлажн. газовой смеси"), QStringLiteral("нет ВЛ") };
    return items;
}

float respiratoryTerm(const Calc &calc, const QString &listText, const VentilationItems &items, double ventilationHours,
    double breathingRate, float mass)
{
    if (breathesSpontaneously(listText, items)) {
        // Example with mass 70: rate 25 gives 210 ml, and rate 20 gives −140, which is returned as
        // 0.
        const float b = calc.single((breathingRate - 22) * mass);
        return b < 0 ? 0.0f : b;
    }
    if (TextEquals(listText, items.warmedAndHumidified))
        return calc.single((24 - ventilationHours) * 20);
    if (TextEquals(listText, items.dryGas))
        return calc.single(ventilationHours * 42 + (24 - ventilationHours) * 20);
    return 0.0f;
}

QString respiratoryTermTooltip()
{
    return QStringLiteral("дыхание, мл/сут: без ВЛ (ЧД − 22) × масса, не меньше 0; ВЛ с согреванием и увлажнением "
                          "(24 − часы ВЛ) × 20; без них часы ВЛ × 42 + (24 − часы ВЛ) × 20");
}

bool breathesSpontaneously(const QString &listText, const VentilationItems &items)
{
    return TextEquals(listText, items.spontaneous);
}
