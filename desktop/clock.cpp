/*
 * Keeps one stopped moment in a function-local static. While it is invalid, as it is at start, the
 * machine's clock is read.
 */
#include "desktop/clock.h"

namespace desktop
{

namespace
{

QDateTime &stoppedAt()
{
    static QDateTime moment;
    return moment;
}

} // namespace

QDateTime clockNow()
{
    const QDateTime &stopped = stoppedAt();
    return stopped.isValid() ? stopped : QDateTime::currentDateTime();
}

void stopClockAt(const QDateTime &moment)
{
    stoppedAt() = moment;
}

} // namespace desktop
