#include "fluid_therapy/missing_choices.h"

#include "shell/numeric_rules.h"
#include "shell/outcome.h"

bool isUnchosen(const QString &listText, const QString &prompt)
{
    return TextEquals(listText, prompt) || listText.isEmpty();
}

Message missingVentilation()
{
    return missingChoiceMessage(QStringLiteral("Выберите параметры вентиляции!"));
}

bool isTemperatureUnchosen(const QString &listText)
{
    return NumberFromText(listText) == 0;
}

Message missingTemperature()
{
    return missingChoiceMessage(QStringLiteral("Выберите температуру тела!"));
}
