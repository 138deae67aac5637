#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// What a computation reads from its window and what it hands back: texts keyed by the
// object names of the window's controls, so that a computation is a plain function
// from texts to texts that a test can call without any widget.

using FormTexts = QHash<QString, QString>;

enum class MessageIcon { None, Warning };

struct Message {
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::Warning;

    friend bool operator==(const Message &, const Message &) = default;
};

struct FormUpdate {
    // Control name and its new text, in the order the window writes them.
    QList<std::pair<QString, QString>> texts;
    // Shown after the texts are written.
    std::optional<Message> message;

    void set(const QString &control, const QString &text) { texts.append({ control, text }); }

    // The last text written to `control`, or nothing when the update leaves it alone.
    std::optional<QString> textOf(const QString &control) const
    {
        for (auto it = texts.crbegin(); it != texts.crend(); ++it) {
            if (it->first == control)
                return it->second;
        }
        return std::nullopt;
    }
};

// The box of a missing choice: "Не все параметры заданы", warning icon.
FormUpdate missingChoice(const QString &text);
