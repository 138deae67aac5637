#pragma once

#include "desktop/outcome.h"
#include "shell/calc.h"
#include "shell/emptied_outputs.h"

#include <QString>

#include <utility>

// tavrel's computations hand back a desktop::Outcome; these are the boxes and the stop they
// share.

// The box "Ошибка вычисления" of a computation that met a value it cannot show.
desktop::Message computationFaultMessage();
// The box of a missing choice: `text` under the title "Не все параметры заданы".
desktop::Message missingChoiceMessage(const QString &text);

// An outcome that writes nothing and shows the missing-choice box.
template <class Outputs> desktop::Outcome<Outputs> missingChoiceOutcome(const QString &text)
{
    return { Outputs {}, missingChoiceMessage(text) };
}

// Runs `body`, which returns an Outcome of Outputs; on a CalcFault hands back `onFault` (the
// outputs the fault empties, each set to an empty text) with the computation-fault box.
template <class Outputs, class Body> auto guarded(Outputs onFault, Body &&body) -> decltype(body())
{
    try {
        return std::forward<Body>(body)();
    } catch (const CalcFault &) {
        return { std::move(onFault), computationFaultMessage() };
    }
}
