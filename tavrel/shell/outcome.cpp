#include "shell/outcome.h"

// Builds the warning boxes computations share: the caller's text under the missing-choice title,
// and a fixed fault box.
desktop::Message missingChoiceMessage(const QString &text)
{
    return desktop::Message { text, QStringLiteral("Не все параметры заданы"), desktop::Message::Icon::Warning };
}

desktop::Message computationFaultMessage()
{
    return desktop::Message { QStringLiteral("Результат не может быть вычислен: проверьте введённые значения."),
        QStringLiteral("Ошибка вычисления"), desktop::Message::Icon::Warning };
}
