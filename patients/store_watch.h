#pragma once

#include <QObject>
#include <QTimer>

namespace patients
{

class PatientStore;

// Tells when anything kept in STORE changed, written by this program or another one on this
// computer (a patient, a value, a journal entry, a mark), so that open windows follow it. It
// asks the store's change mark a few times a second, which reads no table, and only while
// the store is open: watching never opens it.
class StoreWatch : public QObject
{
    Q_OBJECT

public:
    StoreWatch(PatientStore &store, QObject *parent);

    // How often the store is asked: a change shows within this time.
    static constexpr int intervalMs = 250;

signals:
    void changed();

private:
    void check();

    PatientStore &m_store;
    QTimer m_timer;
    qint64 m_mark = 0; // the store's change mark when last asked; 0 at its opening
};

} // namespace patients
