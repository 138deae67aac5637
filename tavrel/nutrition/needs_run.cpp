/*
 * Gives the box that sends the user to trof1's window, only for a run whose state is Trof1Closed.
 */
#include "nutrition/needs_run.h"

namespace trofic
{

std::optional<desktop::Message> trof1ClosedMessage(const NeedsRun &run)
{
    if (run.state != NeedsRun::State::Trof1Closed)
        return std::nullopt;
    return missingChoiceMessage(
        QStringLiteral("Откройте окно «Расчет основных параметров» и введите данные пациента."));
}

} // namespace trofic
