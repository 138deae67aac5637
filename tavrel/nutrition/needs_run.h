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
    NeedsInputs trof1Inputs;
};

// When trof1 is closed, the box that sends the user there.
std::optional<desktop::Message> trof1ClosedMessage(const NeedsRun &run);

// The outcome of a follow-up whose needs are not current: its outputs emptied, since
// figures of an earlier patient must not pass for the current one, and when trof1 is
// closed, the box that sends the user there. None when the needs are current.
template <class Outputs> std::optional<desktop::Outcome<Outputs>> withoutCurrentNeeds(const NeedsRun &run)
{
    if (run.state == NeedsRun::State::Computed)
        return std::nullopt;
    return desktop::Outcome<Outputs> { everyOutputEmptied<Outputs>(), trof1ClosedMessage(run) };
}

} // namespace trofic
