#pragma once

#include "nutrition/nutrition_needs.h"

// trof1's inputs in the worked example of the needs: a man of 40, 180 cm, 80 kg, in bed
// after a major operation, up to 38 °C, no respiratory failure.
inline trofic::NeedsInputs workedExampleInputs()
{
    return { .age = "40",
        .height = "180",
        .mass = "80",
        .activity = "постельный режим",
        .injury = "большие операции",
        .fever = "до 38*С",
        .sex = "мужской",
        .respiratoryFailure = "нет" };
}
