/*
 * Turns gram amounts into daily volumes and highest rates of the chosen parenteral solutions,
 * using a fixed three-group table. infusions applies infusion to each group in table order,
 * totalVolume sums the volumes, and solutionTexts formats them. The tooltips are built from the
 * same table, so they always list the concentrations that are on offer.
 */
#include "nutrition/solutions.h"

#include "shell/calc.h"

#include <QStringList>

namespace trofic
{

const std::array<SolutionGroup, SolutionGroupCount> &solutionGroups()
{
    // Rows follow SolutionGroupIndex. For example, at 80 kg with the amino-acid group's 100 mg/ml
    // chosen, the rate is 80 × 100 / 100 = 80 ml/h; with 150 mg/ml it is 53.33 ml/h.
    static const std::array<SolutionGroup, SolutionGroupCount> groups { {
        { 100, { 50, 100, 150 } },
        { 150, { 50, 100, 200 } },
        { 500, { 100, 200, 250, 300 } },
    } };
    return groups;
}

Infusion infusion(const Calc &calc, const SolutionGroup &group, std::optional<int> choice, float amount, float mass)
{
    // A missing choice, or an index outside the group's list, gives volume and rate 0, so an
    // unchosen group adds nothing to the total.
    if (!choice || *choice < 0 || *choice >= group.concentrations.size())
        return {};
    const int concentration = group.concentrations[*choice];
    // The grams are widened to double before ×1000. For example, 0.04999 g becomes 49.99 mg, which
    // rounds to 50 mg, and 50 / 50 mg/ml gives 1 ml where truncation alone would give 0. Per the
    // tests, 3e6 g (3e9 mg) ends in the computation fault.
    const std::int32_t milligrams = calc.roundToLong(double(amount) * 1000);
    // The volume uses integer division: 125840 mg / 100 = 1258 ml, and -1234 / 100 = -12. The rate
    // is computed in double and then stored as single.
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
    // The float volumes are summed in double, so the total is not rounded to single precision at
    // each step.
    double total = 0;
    for (const Infusion &solution : infusions)
        total += solution.volume;
    return total;
}

SolutionTexts solutionTexts(const Calc &calc, const std::array<Infusion, SolutionGroupCount> &infusions)
{
    // The argument order must match SolutionTexts' field order: for each group, volume then rate.
    return { calc.singleText(infusions[AminoAcids].volume), calc.singleText(infusions[AminoAcids].rate),
        calc.singleText(infusions[Lipids].volume), calc.singleText(infusions[Lipids].rate),
        calc.singleText(infusions[Glucose].volume), calc.singleText(infusions[Glucose].rate) };
}

namespace
{

QString concentrationsTooltip(const SolutionGroup &group)
{
    QStringList offered;
    for (int concentration : group.concentrations)
        offered << QString::number(concentration);
    // For example, the amino-acid group yields "…: 50, 100, 150".
    return QStringLiteral("концентрация выбранного раствора, мг/мл: ") + offered.join(QStringLiteral(", "));
}

QString volumeTooltip(const SolutionGroup &group, const QString &amount)
{
    return QStringLiteral("Объём, мл/сут = ") + amount
        + QStringLiteral(" × 1000 (до целых мг) / концентрация, без дробной части\n") + concentrationsTooltip(group);
}

QString rateTooltip(const SolutionGroup &group)
{
    // The %1 placeholder takes the group's rateConstant, such as 100 for amino acids.
    return QStringLiteral("Наибольшая скорость, мл/ч = масса × %1 мг/кг/ч / концентрация\n").arg(group.rateConstant)
        + concentrationsTooltip(group);
}

} // namespace

// amounts[i] is inserted verbatim into group i's volume formula.
SolutionTooltips solutionTooltips(const std::array<QString, SolutionGroupCount> &amounts)
{
    const auto &groups = solutionGroups();
    return { volumeTooltip(groups[AminoAcids], amounts[AminoAcids]), rateTooltip(groups[AminoAcids]),
        volumeTooltip(groups[Lipids], amounts[Lipids]), rateTooltip(groups[Lipids]),
        volumeTooltip(groups[Glucose], amounts[Glucose]), rateTooltip(groups[Glucose]) };
}

} // namespace trofic
