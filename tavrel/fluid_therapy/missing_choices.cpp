#include "fluid_therapy/missing_choices.h"

#include "shell/numeric_rules.h"

bool isUnchosen(const QString &listText, const QString &prompt)
{
    return TextEquals(listText, prompt) || listText.isEmpty();
}

FormUpdate missingVentilation()
{
    return missingChoice(QStringLiteral("Выберите параметры вентиляции!"));
}

bool isTemperatureUnchosen(const QString &listText)
{
    return listText.trimmed().isEmpty();
}

FormUpdate missingTemperature()
{
    return missingChoice(QStringLiteral("Выберите температуру тела!"));
}
