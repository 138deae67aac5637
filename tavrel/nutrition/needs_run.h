#pragma once

#include "nutrition/nutrition_needs.h"

#include <optional>

namespace trofic
{

// What a follow-up window learns when, as its first step, it runs the needs computation
// on the inputs that trof1 holds at that moment.
struct NeedsRun {
    enum class State {
        Trof1Closed, // there were no inputs to compute from
        Stopped, // trof1 showed why it could not compute
        Computed,
    };
    State state = State::Trof1Closed;
    NutritionNeeds needs; // meaningful only when computed
    FormTexts trof1Inputs;
};

// The update of a follow-up whose needs are not current: its outputs emptied, and when
// trof1 is closed, a message that sends the user there. None when the needs are current.
std::optional<FormUpdate> withoutCurrentNeeds(const NeedsRun &run, const QStringList &outputFields);

} // namespace trofic
