#pragma once

#include "shell/form_update.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class Calc;

// The solutions of parenteral nutrition: for each group the concentrations on offer and
// the highest permitted rate of administration.
namespace trofic
{

struct SolutionOption {
    QString name; // object name of the option button
    int concentration; // mg/ml
};

struct SolutionGroup {
    int rateConstant; // highest rate, mg per kg of body mass per hour
    QList<SolutionOption> options;
};

enum SolutionGroupIndex { AminoAcids, Lipids, Glucose, SolutionGroupCount };

const std::array<SolutionGroup, SolutionGroupCount> &solutionGroups();

// Daily volume (ml) and highest rate (ml/h) of one group's solution.
struct Infusion {
    float volume = 0;
    float rate = 0;
};

// The group's chosen option is the first of its options named in `checkedOptions`; with
// none chosen the volume and rate are 0. The amount in grams is rounded to whole
// milligrams before the division by the concentration, which truncates toward zero.
Infusion infusion(
    const Calc &calc, const SolutionGroup &group, const QStringList &checkedOptions, float amount, float mass);

// Labels of one window that show the volume and the rate of each group.
struct InfusionLabels {
    std::array<QString, SolutionGroupCount> volume;
    std::array<QString, SolutionGroupCount> rate;
};

// Writes the three groups' volumes and rates for the amounts (g/day) and returns the sum
// of the volumes.
double showInfusions(FormUpdate &update, const Calc &calc, const InfusionLabels &labels,
    const QStringList &checkedOptions, const std::array<float, SolutionGroupCount> &amounts, float mass);

} // namespace trofic
