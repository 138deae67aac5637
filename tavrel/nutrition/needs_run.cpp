#include "nutrition/needs_run.h"

namespace trofic
{

std::optional<FormUpdate> withoutCurrentNeeds(const NeedsRun &run, const QStringList &outputFields)
{
    if (run.state == NeedsRun::State::Computed)
        return std::nullopt;
    // Figures of an earlier patient must not pass for the current one.
    FormUpdate update;
    for (const QString &field : outputFields)
        update.set(field, QString());
    if (run.state == NeedsRun::State::Trof1Closed)
        update.message
            = missingChoice(QStringLiteral("Откройте окно «Расчет основных параметров» и введите данные пациента."))
                  .message;
    return update;
}

} // namespace trofic
