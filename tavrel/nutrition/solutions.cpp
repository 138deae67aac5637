#include "nutrition/solutions.h"

#include "shell/guarded_calc.h"

namespace trofic
{

const std::array<SolutionGroup, SolutionGroupCount> &solutionGroups()
{
    static const std::array<SolutionGroup, SolutionGroupCount> groups { {
        { 100,
            { { QStringLiteral("Option1"), 50 }, { QStringLiteral("Option2"), 100 },
                { QStringLiteral("Option3"), 150 } } },
        { 150,
            { { QStringLiteral("Option4"), 50 }, { QStringLiteral("Option5"), 100 },
                { QStringLiteral("Option6"), 200 } } },
        { 500,
            { { QStringLiteral("Option7"), 100 }, { QStringLiteral("Option8"), 200 },
                { QStringLiteral("Option9"), 250 }, { QStringLiteral("Option10"), 300 } } },
    } };
    return groups;
}

Infusion infusion(
    const Calc &calc, const SolutionGroup &group, const QStringList &checkedOptions, float amount, float mass)
{
    for (const SolutionOption &option : group.options) {
        if (!checkedOptions.contains(option.name))
            continue;
        const std::int32_t milligrams = calc.roundToLong(double(amount) * 1000);
        return { calc.single(milligrams / option.concentration),
            calc.single(double(mass) * group.rateConstant / option.concentration) };
    }
    return {};
}

double showInfusions(FormUpdate &update, const Calc &calc, const InfusionLabels &labels,
    const QStringList &checkedOptions, const std::array<float, SolutionGroupCount> &amounts, float mass)
{
    double totalVolume = 0;
    for (int group = 0; group < SolutionGroupCount; ++group) {
        const Infusion solution = infusion(calc, solutionGroups()[group], checkedOptions, amounts[group], mass);
        update.set(labels.volume[group], calc.singleText(solution.volume));
        update.set(labels.rate[group], calc.singleText(solution.rate));
        totalVolume += solution.volume;
    }
    return totalVolume;
}

} // namespace trofic
