#pragma once

#include "shell/outcome.h"

#include <QString>

#include <optional>

class QLocale;

// The water balance of a period of hours (window hbalans).
namespace water_balance
{

// The option chosen in the frame "Дыхание".
enum class Breathing { Spontaneous, HumidifiedVentilation, DryVentilation };

// The typed texts, the age list and the breathing option the balance reads.
struct Inputs {
    QString mass {}; // kg
    QString ageGroup {}; // the age list: "<65", "65-75", ">75"
    QString intravenous {}; // ml
    QString enteral {}; // ml
    QString diuresis {}; // ml
    QString drains {}; // ml
    QString gastric {}; // gastric-tube or vomiting losses, ml
    QString breathingRate {}; // maximum breaths per minute
    QString temperature {}; // maximum, °C
    QString hours {}; // length of the period
    Breathing breathing = Breathing::Spontaneous;
};

// The input a missing-input message asks for.
using Field = QString Inputs::*;

// In the order the window writes them; all are left alone when an input is missing.
struct Outputs {
    std::optional<QString> balance; // ml
    std::optional<QString> requirement; // for the period, ml
    std::optional<QString> physiologicalDiuresis; // for the period, ml
    std::optional<QString> extrarenalLosses; // physiological, for the period, ml

    // Every output emptied, as a computation fault leaves them.
    static Outputs emptied();
};

desktop::Outcome<Outputs, Field> compute(const Inputs &inputs, const QLocale &locale);

// How each output is computed, as its tooltip says it.
struct Tooltips {
    QString balance;
    QString requirement;
    QString physiologicalDiuresis;
    QString extrarenalLosses;
};
Tooltips tooltips(const QLocale &locale);

// The starting texts. "очистить форму" empties the typed fields and sets the temperature
// and the hours back to theirs; the age list, the breathing option and the outputs keep
// what they show.
struct StartingTexts {
    QString ageGroup;
    QString temperature;
    QString hours;
};
StartingTexts startingTexts();

} // namespace water_balance
