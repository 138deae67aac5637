#pragma once

#include "shell/outcome.h"

#include <QString>

#include <optional>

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

// trof1's typed texts and list texts.
struct NeedsInputs {
    QString age {}; // years
    QString height {}; // cm
    QString mass {}; // kg
    QString activity {}; // the list of physical activity
    QString injury {}; // the list of injury or disease
    QString fever {}; // the list of body temperature
    QString sex {}; // the list: "мужской" or "женский"
    QString respiratoryFailure {}; // the list of degrees of respiratory failure
};

// The inputs the computation insists on, in the order it asks for them.
enum class NeedsInput { Age, Height, Mass, Sex, Activity, Injury };

// In the order the window writes them; all are left alone when the computation asks for
// an input.
struct NeedsOutputs {
    std::optional<QString> basalMetabolism; // kcal/day
    std::optional<QString> energy; // kcal/day
    std::optional<QString> protein; // g/day
    std::optional<QString> lipid; // g/day
    std::optional<QString> carbohydrate; // g/day
    std::optional<QString> water; // ml/day
    std::optional<QString> bodyMassIndex;
    std::optional<QString> nutritionalState;
    std::optional<QString> recommendedMass; // kg
};

struct NeedsResult {
    desktop::Outcome<NeedsOutputs> outcome; // trof1's outputs and the message to show
    NutritionNeeds needs; // the record after the computation: unchanged unless computed
    bool computed = false; // false: stopped by a message or a fault
    std::optional<NeedsInput> focus; // the empty input to give the focus to after the message
};

// Basal metabolism, energy, protein, lipid, carbohydrate and water needs, the body-mass
// index with the nutritional state and the recommended mass. The record changes only
// when every figure could be computed, so that it never mixes two patients.
NeedsResult CalcNutritionNeeds(const NeedsInputs &inputs, const NutritionNeeds &previous, const QLocale &locale);

// How each of trof1's outputs is computed, as its tooltip says it.
struct NeedsTooltips {
    QString basalMetabolism;
    QString energy;
    QString protein;
    QString lipid;
    QString carbohydrate;
    QString water;
    QString bodyMassIndex;
    QString nutritionalState;
    QString recommendedMass;
};
NeedsTooltips needsTooltips(const QLocale &locale);

} // namespace trofic
