#pragma once

#include <QString>

#include <optional>

namespace desktop
{

// A box a computation asks its window to show after its outputs are written: modal, one
// accept button. Each program keeps the icons its boxes have always had.
struct Message {
    enum class Icon {
        None,
        Information,
        Warning,
        Stop, // the red stop sign of a critical box
    };

    QString text;
    QString title;
    Icon icon = Icon::Information;

    friend bool operator==(const Message &, const Message &) = default;
};

// What a computation hands back to its window: its own struct of named outputs and at most
// one message, shown after the outputs are written. An output held as
// std::optional<QString> is left alone when empty and written when set (an empty text
// empties the field), so a computation that stops part way writes only what it reached.
// A computation that asks for a missing input also names it (`Focus`, a member of its
// Inputs or a small enum), and its window gives that input's control the focus after the
// message. The window alone maps the outputs and the focus to its controls.
struct NoFocus {
};
template <class Outputs, class Focus = NoFocus> struct Outcome {
    Outputs outputs;
    std::optional<Message> message;
    std::optional<Focus> focus = {};
};

} // namespace desktop
