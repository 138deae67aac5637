#pragma once

#include "shell/form_update.h"

#include <QLocale>
#include <QTest>

// The inputs of the worked example: a man of 40, 180 cm, 80 kg, in bed after a major
// operation, up to 38 °C, no respiratory failure.
inline FormTexts workedExampleInputs()
{
    return { { "Text1", "40" }, { "Text2", "180" }, { "Text3", "80" }, { "Combo4", "мужской" },
        { "Combo1", "постельный режим" }, { "Combo2", "большие операции" }, { "Combo3", "до 38*С" },
        { "Combo6", "нет" } };
}

inline FormTexts changed(FormTexts texts, const FormTexts &changes)
{
    texts.insert(changes);
    return texts;
}

inline QLocale russian()
{
    return QLocale(QLocale::Russian, QLocale::Russia);
}

// Each expected control's text, named in the comparison so that a failure says which.
inline void compareTexts(const FormUpdate &update, const FormTexts &expected)
{
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QString actual = update.textOf(it.key()).value_or(QStringLiteral("<not written>"));
        QCOMPARE(it.key() + " = " + actual, it.key() + " = " + it.value());
    }
}
