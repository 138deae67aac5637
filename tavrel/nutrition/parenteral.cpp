#include "nutrition/parenteral.h"

#include "nutrition/solutions.h"
#include "shell/guarded_calc.h"

namespace trofic
{

const QStringList &parenteralOutputFields()
{
    static const QStringList fields { QStringLiteral("Label2"), QStringLiteral("Label4"), QStringLiteral("Label6"),
        QStringLiteral("Label9"), QStringLiteral("Label10"), QStringLiteral("Label11"), QStringLiteral("Label14") };
    return fields;
}

FormUpdate CalcParenteral(const NeedsRun &run, const QStringList &checkedOptions, const QLocale &locale)
{
    if (auto stopped = withoutCurrentNeeds(run, parenteralOutputFields()))
        return *stopped;

    const Calc calc(locale);
    return guardedComputation(parenteralOutputFields(), [&] {
        static const InfusionLabels labels { { QStringLiteral("Label2"), QStringLiteral("Label4"),
                                                 QStringLiteral("Label6") },
            { QStringLiteral("Label9"), QStringLiteral("Label10"), QStringLiteral("Label11") } };
        const NutritionNeeds &needs = run.needs;
        FormUpdate update;
        const double total = showInfusions(
            update, calc, labels, checkedOptions, { needs.protein, needs.lipid, needs.carbohydrate }, needs.mass);
        update.set(QStringLiteral("Label14"), calc.singleText(total));
        return update;
    });
}

} // namespace trofic
