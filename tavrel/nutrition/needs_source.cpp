/*
 * Keeps one offered NeedsSource pointer. runNeedsNow forwards to it, or returns a default
 * Trof1Closed run when none is offered.
 */
#include "nutrition/needs_source.h"

namespace trofic
{

namespace
{

NeedsSource *offered = nullptr;

} // namespace

void offerNeeds(NeedsSource *source)
{
    offered = source;
}

void withdrawNeeds(const NeedsSource *source)
{
    // Only the source on offer can clear it, so a newer offer survives an older source's
    // withdrawal.
    if (offered == source)
        offered = nullptr;
}

NeedsRun runNeedsNow()
{
    if (!offered)
        return {};
    return offered->runNeedsNow();
}

NutritionNeeds &lastNeeds()
{
    static NutritionNeeds needs;
    return needs;
}

} // namespace trofic
