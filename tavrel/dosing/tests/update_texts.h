#pragma once

#include "shell/form_update.h"

#include <QStringList>

// A FormUpdate as table-friendly texts: "Control=text" in writing order, and the message
// as "title | text" (empty when there is none), so a failed comparison shows both sides.

inline QStringList writtenTexts(const FormUpdate &update)
{
    QStringList texts;
    for (const auto &[control, text] : update.texts)
        texts.append(control + u'=' + text);
    return texts;
}

inline QString shownMessage(const FormUpdate &update)
{
    if (!update.message)
        return QString();
    const QString icon = update.message->icon == MessageIcon::Warning ? QStringLiteral(" (warning)") : QString();
    return update.message->title + QStringLiteral(" | ") + update.message->text + icon;
}

inline const QString fillAllFields = QStringLiteral("Не все параметры заданы | Заполните все поля! (warning)");
inline const QString fillTwoFields = QStringLiteral("Не все параметры заданы | Заполните два любых поля! (warning)");
inline const QString cannotCompute
    = QStringLiteral("Ошибка вычисления | Результат не может быть вычислен: проверьте введённые значения. (warning)");
