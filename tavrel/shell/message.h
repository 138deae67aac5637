#pragma once

#include <QString>

// A box a computation asks its window to show after its outputs are written.

enum class MessageIcon { None, Warning };

struct Message {
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::Warning;

    friend bool operator==(const Message &, const Message &) = default;
};
