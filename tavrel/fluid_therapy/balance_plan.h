#pragma once

#include "fluid_therapy/respiratory_term.h"
#include "shell/outcome.h"

#include <QString>

#include <optional>

class QLocale;

// The infusion plan with the previous day's water balance carried over (window infusFrm).
namespace balance_plan
{

// The items of the previous day's breathing-support list.
const VentilationItems &previousDayVentilationItems();

// The typed texts the plan reads: the patient, the previous day, the current day.
struct Inputs {
    QString age {}; // years
    QString mass {}; // kg
    QString intravenous {}; // given intravenously the previous day, ml
    QString enteral {}; // given enterally, ml
    QString diuresis {}; // ml
    QString gastric {}; // gastric-tube losses, ml
    QString drains {}; // drain losses, ml
    QString temperature {}; // the previous day's maximum, °C; below 37 counts as 37
    QString ventilation {}; // the previous day's breathing-support list
    QString ventilationHours {};
    QString breathingRate {}; // maximum spontaneous breaths per minute
    QString expectedGastric {}; // ml
    QString expectedDrains {}; // ml
    QString expectedTemperature {}; // the current day's temperature list, °C
    QString expectedVentilation {}; // the current day's breathing-support list
    QString expectedVentilationHours {};
    QString expectedBreathingRate {};
    QString hours {}; // the planning-period list
};

// The input a missing-input message asks for.
using Field = QString Inputs::*;

// In the order the window writes them. A missing input of the patient or the previous day
// leaves them all alone; a missing current-day input writes the previous day's figures and empties the
// plan, so that no plan of an earlier computation stands beside them.
struct Outputs {
    std::optional<QString> balance; // the previous day's water balance, ml
    std::optional<QString> requirement; // daily physiological requirement N, ml
    std::optional<QString> physiologicalLosses; // N x 0.4
    std::optional<QString> physiologicalDiuresis; // N x 0.6
    std::optional<QString> volume; // infusion volume for the period
    std::optional<QString> expectedDiuresis; // for the period

    // Every output emptied, as a computation fault leaves them.
    static Outputs emptied();
};

desktop::Outcome<Outputs, Field> compute(const Inputs &inputs, const QLocale &locale);

// How each output is computed, as its tooltip says it.
struct Tooltips {
    QString balance;
    QString requirement;
    QString physiologicalLosses;
    QString physiologicalDiuresis;
    QString volume;
    QString expectedDiuresis;
};
Tooltips tooltips(const QLocale &locale);

// The lists' starting texts. "сбросить" empties every field and output and sets the
// breathing and hours lists back; the temperature list keeps its text.
struct StartingTexts {
    QString expectedTemperature;
    QString ventilation;
    QString expectedVentilation;
    QString hours;
};
StartingTexts startingTexts();

} // namespace balance_plan
