/*
 * Polls the store's change mark every 250 ms on a coarse timer started at construction, and emits
 * changed only when a mark is read and differs from the last one seen.
 */
#include "patients/store_watch.h"

#include "patients/patient_store.h"

namespace patients
{

StoreWatch::StoreWatch(PatientStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
    m_timer.setInterval(intervalMs);
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &StoreWatch::check);
    m_timer.start();
}

void StoreWatch::check()
{
    const std::optional<qint64> mark = m_store.changeMark();
    if (!mark)
        return;
    if (*mark == m_mark)
        return;
    m_mark = *mark;
    emit changed();
}

} // namespace patients
