#pragma once

#include "shell/outcome.h"

#include <QStringList>

#include <initializer_list>
#include <optional>
#include <utility>

// Named outputs as table-friendly texts: "field=text" for each output written, in the
// order the window writes them, and the message as "title | text" (empty when there is
// none), so a failed comparison shows both sides.

template <class Outputs> using OutputField = std::pair<const char *, std::optional<QString> Outputs::*>;

template <class Outputs>
QStringList writtenTexts(const Outputs &outputs, std::initializer_list<OutputField<Outputs>> inWritingOrder)
{
    QStringList texts;
    for (const auto &[name, field] : inWritingOrder) {
        if (const std::optional<QString> &text = outputs.*field)
            texts.append(QString::fromLatin1(name) + u'=' + *text);
    }
    return texts;
}

inline QString shownMessage(const std::optional<Message> &message)
{
    if (!message)
        return QString();
    const QString icon = message->icon == MessageIcon::Warning ? QStringLiteral(" (warning)") : QString();
    return message->title + QStringLiteral(" | ") + message->text + icon;
}

inline const QString fillAllFields = QStringLiteral("Не все параметры заданы | Заполните все поля! (warning)");
inline const QString fillTwoFields = QStringLiteral("Не все параметры заданы | Заполните два любых поля! (warning)");
inline const QString cannotCompute
    = QStringLiteral("Ошибка вычисления | Результат не может быть вычислен: проверьте введённые значения. (warning)");
