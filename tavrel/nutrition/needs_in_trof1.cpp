/*
 * Finds the first visible Trof1 among the top-level windows and has it compute its needs. The run
 * reports Computed or Stopped together with the shared needs record and the inputs it used. With
 * no visible Trof1 the default run stays Trof1Closed.
 */
#include "nutrition/needs_in_trof1.h"

#include "nutrition/trof1.h"

#include <QApplication>

trofic::NutritionNeeds &runNutritionNeeds()
{
    // A function-local static, made on first call and kept until the program exits.
    static trofic::NutritionNeeds needs;
    return needs;
}

trofic::NeedsRun runNeedsInTrof1()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *trof1 = qobject_cast<Trof1 *>(window);
        // A closed window waits hidden for its deletion: its inputs are gone.
        if (!trof1 || !trof1->isVisible())
            continue;
        // Read before computing, so the run carries the very inputs that were computed from.
        const trofic::NeedsInputs inputs = trof1->needsInputs();
        const bool computed = trof1->computeNeeds();
        return { computed ? trofic::NeedsRun::State::Computed : trofic::NeedsRun::State::Stopped, runNutritionNeeds(),
            inputs };
    }
    return {};
}
