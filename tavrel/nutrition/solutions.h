#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>

class Calc;

// The solutions of parenteral nutrition: for each group the concentrations on offer and
// the highest permitted rate of administration.
namespace trofic
{

struct SolutionGroup {
    int rateConstant; // highest rate, mg per kg of body mass per hour
    QList<int> concentrations; // mg/ml, in the order the windows offer them
};

enum SolutionGroupIndex { AminoAcids, Lipids, Glucose, SolutionGroupCount };

const std::array<SolutionGroup, SolutionGroupCount> &solutionGroups();

// The solution chosen in each group: its place among the group's concentrations, or none
// when nothing is chosen.
using SolutionChoices = std::array<std::optional<int>, SolutionGroupCount>;

// Daily volume (ml) and highest rate (ml/h) of one group's solution.
struct Infusion {
    float volume = 0;
    float rate = 0;
};

// With no solution chosen the volume and rate are 0. The amount in grams is rounded to
// whole milligrams before the division by the concentration, which truncates toward zero.
Infusion infusion(const Calc &calc, const SolutionGroup &group, std::optional<int> choice, float amount, float mass);

// The three groups' infusions for the amounts (g/day).
std::array<Infusion, SolutionGroupCount> infusions(
    const Calc &calc, const SolutionChoices &choices, const std::array<float, SolutionGroupCount> &amounts, float mass);

// The sum of the volumes, in double precision.
double totalVolume(const std::array<Infusion, SolutionGroupCount> &infusions);

// The volume and rate of each group as the nutrition windows show them (pep and spit alike).
struct SolutionTexts {
    std::optional<QString> aminoAcidVolume; // ml/day
    std::optional<QString> aminoAcidRate; // ml/h
    std::optional<QString> lipidVolume;
    std::optional<QString> lipidRate;
    std::optional<QString> glucoseVolume;
    std::optional<QString> glucoseRate;
};

SolutionTexts solutionTexts(const Calc &calc, const std::array<Infusion, SolutionGroupCount> &infusions);

// How each of SolutionTexts is computed, for tooltips, from the groups' table; `amounts`
// names each group's grams and where they come from.
struct SolutionTooltips {
    QString aminoAcidVolume;
    QString aminoAcidRate;
    QString lipidVolume;
    QString lipidRate;
    QString glucoseVolume;
    QString glucoseRate;
};
SolutionTooltips solutionTooltips(const std::array<QString, SolutionGroupCount> &amounts);

} // namespace trofic
