#pragma once

#include "nutrition/needs_run.h"

namespace trofic
{

// What the follow-up windows ask of the nutrition needs: "run the needs now". The needs
// window provides it while it is shown; the follow-ups know nothing of that window.
class NeedsSource
{
public:
    virtual ~NeedsSource() = default;

    // The needs computed again from the inputs the source holds now, as its own button
    // computes them (its outputs, its messages).
    virtual NeedsRun runNeedsNow() = 0;
};

// The needs window offers itself when shown and withdraws when hidden or destroyed.
void offerNeeds(NeedsSource *source);
void withdrawNeeds(const NeedsSource *source);

// A follow-up window's first step: the needs run now by the source on offer, or, with
// none on offer, word that the needs window is closed.
NeedsRun runNeedsNow();

// The needs as last computed: one record that outlives every nutrition window, so that
// the follow-ups and a later computation start from it.
NutritionNeeds &lastNeeds();

} // namespace trofic
