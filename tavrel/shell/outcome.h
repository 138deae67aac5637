#pragma once

#include "shell/guarded_calc.h"
#include "shell/message.h"

#include <QString>

#include <optional>
#include <utility>

// What a computation hands back to its window: its own struct of named outputs and at
// most one message, shown after the outputs are written. An output held as
// std::optional<QString> is left alone when empty and written when set (an empty text
// empties the field), so a computation that stops part way writes only what it reached.
// A computation that asks for a missing input also names it (`Focus`, a member of its
// Inputs), and its window gives that input's control the focus after the message.
struct NoFocus {
};
template <class Outputs, class Focus = NoFocus> struct Outcome {
    Outputs outputs;
    std::optional<Message> message;
    std::optional<Focus> focus = {};
};

// The box "Ошибка вычисления" of a computation that met a value it cannot show.
Message computationFaultMessage();
// The box of a missing choice: `text` under the title "Не все параметры заданы".
Message missingChoiceMessage(const QString &text);

// An outcome that writes nothing and shows the missing-choice box.
template <class Outputs> Outcome<Outputs> missingChoiceOutcome(const QString &text)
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
