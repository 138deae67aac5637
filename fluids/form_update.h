#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// What a handler's computation hands back to the window: texts keyed by the object names
// of the window's controls, in the order the window writes them, and the box to show
// after them. A computation is then a plain function that a test can call without widgets.

struct Message {
    enum class Icon { Information, Stop };

    QString text;
    QString title;
    Icon icon = Icon::Information;

    friend bool operator==(const Message &, const Message &) = default;
};

struct FormUpdate {
    QList<std::pair<QString, QString>> texts;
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

// "Введите данные" / "Ошибка ввода": how the calculators report an empty or unusable field.
inline Message inputErrorMessage()
{
    return { QStringLiteral("Введите данные"), QStringLiteral("Ошибка ввода"), Message::Icon::Information };
}
