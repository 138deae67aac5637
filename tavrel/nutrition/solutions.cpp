#include "nutrition/solutions.h"

#include "shell/guarded_calc.h"

namespace trofic
{

const std::array<SolutionGroup, SolutionGroupCount> &solutionGroups()
{
    static const std::array<SolutionGroup, SolutionGroupCount> groups { {
        { 100, { 50, 100, 150 } },
        { 150, { 50, 100, 200 } },
        { 500, { 100, 200, 250, 300 } },
    } };
    return groups;
}

Infusion infusion(const Calc &calc, const SolutionGroup &group, std::optional<int> choice, float amount, float mass)
{
    if (!choice || *choice < 0 || *choice >= group.concentrations.size())
        return {};
    const int concentration = group.concentrations[*choice];
    const std::int32_t milligrams = calc.roundToLong(double(amount) * 1000);
    return { calc.single(milligrams / concentration), calc.single(double(mass) * group.rateConstant / concentration) };
}

std::array<Infusion, SolutionGroupCount> infusions(
    const Calc &calc, const SolutionChoices &choices, const std::array<float, SolutionGroupCount> &amounts, float mass)
{
    std::array<Infusion, SolutionGroupCount> result;
    for (int group = 0; group < SolutionGroupCount; ++group)
        result[group] = infusion(calc, solutionGroups()[group], choices[group], amounts[group], mass);
    return result;
}

double totalVolume(const std::array<Infusion, SolutionGroupCount> &infusions)
{
    double total = 0;
    for (const Infusion &solution : infusions)
        total += solution.volume;
    return total;
}

SolutionTexts SolutionTexts::emptied()
{
    return { QString(), QString(), QString(), QString(), QString(), QString() };
}

SolutionTexts solutionTexts(const Calc &calc, const std::array<Infusion, SolutionGroupCount> &infusions)
{
    return { calc.singleText(infusions[AminoAcids].volume), calc.singleText(infusions[AminoAcids].rate),
        calc.singleText(infusions[Lipids].volume), calc.singleText(infusions[Lipids].rate),
        calc.singleText(infusions[Glucose].volume), calc.singleText(infusions[Glucose].rate) };
}

} // namespace trofic
