#pragma once

#include "fluid_therapy/respiratory_term.h"
#include "shell/outcome.h"

#include <QString>

#include <optional>

class QLocale;

// The infusion plan without the previous day's balance (window infus0frm).
namespace infusion_plan
{

using ::ventilationPrompt;

// The typed texts the plan reads.
struct Inputs {
    QString age {}; // years
    QString mass {}; // kg
    QString sodium {}; // mmol/l; empty or 0 counts as 140
    QString haematocrit {}; // %; empty or 0 counts as 38
    QString drains {}; // expected drain losses, ml
    QString gastric {}; // expected gastric-tube losses, ml
    QString temperature {}; // the temperature list, °C
    QString ventilation {}; // the breathing-support list
    QString ventilationHours {};
    QString breathingRate {}; // spontaneous breaths per minute
    QString hours {}; // the planning-period list
};

// The input a missing-input message asks for.
using Field = QString Inputs::*;

// In the order the window writes them; all are left alone when an input is missing.
struct Outputs {
    std::optional<QString> requirement; // daily physiological requirement N, ml
    std::optional<QString> physiologicalDiuresis; // N x 0.6
    std::optional<QString> physiologicalLosses; // N x 0.4
    std::optional<QString> bloodVolume; // 70 ml/kg
    std::optional<QString> volume; // infusion volume for the period
    std::optional<QString> expectedDiuresis; // for the period

    // Every output emptied, as a computation fault leaves them.
    static Outputs emptied();
};

desktop::Outcome<Outputs, Field> compute(const Inputs &inputs, const QLocale &locale);

// How each output is computed, as its tooltip says it.
struct Tooltips {
    QString requirement;
    QString physiologicalDiuresis;
    QString physiologicalLosses;
    QString bloodVolume;
    QString volume;
    QString expectedDiuresis;
};
Tooltips tooltips(const QLocale &locale);

// The lists' starting texts; "сбросить" sets them back too, after emptying every field
// and output.
struct StartingTexts {
    QString temperature;
    QString ventilation;
    QString hours;
};
StartingTexts startingTexts();

// A pick in the breathing-support list enables the breathing-rate pair for "нет ВЛ"
// and the ventilation-hours pair for every other item.
bool isSpontaneousBreathing(const QString &listText);

} // namespace infusion_plan
