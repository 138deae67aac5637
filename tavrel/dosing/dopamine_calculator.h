#pragma once

#include "shell/outcome.h"

#include <QString>

#include <optional>

class QLocale;

// The three dopamine calculators of window Form2, one per column, each with its own
// "рассчитать" and "сбросить". "рассчитать" computes nothing while any of the column's text
// boxes reads as 0 (empty, blanks, no number, 0): it empties the column's results, asks for
// every field and names the first such box; "сбросить"
// empties the column's text boxes and results, and leaves the mode and captions as they are.
namespace dopamine_calculator
{

// The rate for a required dose: D mcg/kg/min, Q mg of dopamine in S ml, body mass W kg.
struct RateInputs {
    QString dose, milligrams, millilitres, mass;
};
struct RateOutputs {
    std::optional<QString> rate, dropsPerMinute, dailyVolume;
};
using RateField = QString RateInputs::*;
desktop::Outcome<RateOutputs, RateField> infusionRate(const RateInputs &inputs, const QLocale &locale);

// The dose delivered by a running infusion: R ml/h, Q mg of dopamine in S ml, body mass W kg.
struct DoseInputs {
    QString rate, milligrams, millilitres, mass;
};
struct DoseOutputs {
    std::optional<QString> dose;
};
using DoseField = QString DoseInputs::*;
desktop::Outcome<DoseOutputs, DoseField> receivedDose(const DoseInputs &inputs, const QLocale &locale);

// Milligrams, millilitres or per cent, by the mode in the list, from the two text boxes
// whose captions the mode sets; nothing for a text that is no mode.
struct ConcentrationInputs {
    QString mode, first, second;
};
struct ConcentrationOutputs {
    std::optional<QString> result;
};
using ConcentrationField = QString ConcentrationInputs::*;
desktop::Outcome<ConcentrationOutputs, ConcentrationField> concentration(
    const ConcentrationInputs &inputs, const QLocale &locale);

// The captions a mode of the concentration column gives its two text boxes and its result.
struct ConcentrationCaptions {
    QString first, second, result;
};
// Nothing for a text that is no mode: the captions stay.
std::optional<ConcentrationCaptions> concentrationCaptions(const QString &listText);

// How each result of the three columns is computed, as its tooltip says it.
struct Tooltips {
    QString rate, dropsPerMinute, dailyVolume;
    QString dose;
    QString concentration;
};
Tooltips tooltips();

} // namespace dopamine_calculator
