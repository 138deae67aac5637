#pragma once

namespace playback
{

// The object name of the sign a program puts inside a text box whose value is improbable
// (an action in the box's trailing position, its tooltip the hint). Playback reads ":hint"
// from the visible action of this name.
inline constexpr char plausibilityHintName[] = "plausibilityHint";

} // namespace playback
