#pragma once

#include <QString>

#include <optional>

// What a handler's computation hands back to the window: its own struct of named outputs
// and at most one box, shown after the outputs are written. An output held as
// std::optional<QString> is written only when set, so a computation that stops part way
// (a floating-point fault) leaves the labels it did not reach as they were. The window
// alone maps the outputs to its controls.

struct Message {
    enum class Icon { Information, Stop };

    QString text;
    QString title;
    Icon icon = Icon::Information;

    friend bool operator==(const Message &, const Message &) = default;
};

// A computation that reports a missing input also names it (`Focus`), and the window gives
// that input's box the focus after the message.
struct NoFocus {
};
template <class Outputs, class Focus = NoFocus> struct Outcome {
    Outputs outputs;
    std::optional<Message> message;
    std::optional<Focus> focus = {};
};

// "Введите данные" / "Ошибка ввода": how the calculators report an empty or unusable field.
inline Message inputErrorMessage()
{
    return { QStringLiteral("Введите данные"), QStringLiteral("Ошибка ввода"), Message::Icon::Information };
}
