#include "nutrition/enteral.h"

#include "nutrition/enteral_rate.h"
#include "shell/guarded_calc.h"
#include "shell/numeric_rules.h"

namespace trofic
{

const QStringList &enteralOutputFields()
{
    static const QStringList fields { QStringLiteral("Label3"), QStringLiteral("Label5") };
    return fields;
}

FormUpdate CalcEnteral(const NeedsRun &run, const QString &densityText, const QLocale &locale)
{
    if (auto stopped = withoutCurrentNeeds(run, enteralOutputFields()))
        return *stopped;

    const Calc calc(locale);
    return guardedComputation(enteralOutputFields(), [&] {
        const double density = calc.number(densityText);
        const float volume = calc.single(calc.quotient(run.needs.energy, density));
        FormUpdate update;
        update.set(QStringLiteral("Label3"), LongText(calc.roundToLong(volume)));
        update.set(QStringLiteral("Label5"), enteralRateText(density));
        return update;
    });
}

} // namespace trofic
