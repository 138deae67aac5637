#pragma once

#include "shell/form_update.h"

#include <QStringList>

class QLocale;

namespace trofic
{

// The patient's daily needs as last computed; one record lives for the whole run and
// outlasts the windows. Single precision throughout.
struct NutritionNeeds {
    float energy = 0; // kcal/day
    float mass = 0; // kg, as typed
    float protein = 0; // g/day
    float lipid = 0; // g/day
    float carbohydrate = 0; // g/day
    float water = 0; // ml/day

    friend bool operator==(const NutritionNeeds &, const NutritionNeeds &) = default;
};

struct NeedsResult {
    FormUpdate update; // the texts of trof1's output fields and the message to show
    NutritionNeeds needs; // the record after the computation: unchanged unless computed
    bool computed = false; // false: stopped by a message or a fault
    QString focusField; // the input to give the focus to after the message, if any
};

// trof1's controls that the needs computation reads and writes.
const QStringList &needsInputFields();
const QStringList &needsOutputFields();

// Basal metabolism, energy, protein, lipid, carbohydrate and water needs, the body-mass
// index with the nutritional state and the recommended mass. The record changes only
// when every figure could be computed, so that it never mixes two patients.
NeedsResult CalcNutritionNeeds(const FormTexts &inputs, const NutritionNeeds &previous, const QLocale &locale);

} // namespace trofic
