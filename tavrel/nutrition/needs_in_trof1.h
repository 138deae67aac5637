#pragma once

#include "nutrition/needs_run.h"

// The nutrition needs of the run: one record that outlives every nutrition window.
trofic::NutritionNeeds &runNutritionNeeds();

// A follow-up window's first step: the needs computed again from the inputs trof1 holds
// now, in trof1 itself (its outputs, its messages), or word that trof1 is closed.
trofic::NeedsRun runNeedsInTrof1();
