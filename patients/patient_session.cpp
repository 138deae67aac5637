#include "patients/patient_session.h"

#include "patients/store_choice.h"
#include "patients/store_watch.h"

#include <QPointer>
#include <QTemporaryDir>

namespace patients
{

namespace
{

QPointer<PatientSession> &madeAtStart()
{
    static QPointer<PatientSession> session;
    return session;
}

} // namespace

PatientSession::PatientSession(const QString &file, bool privateStore, QObject *parent)
    : QObject(parent)
    , m_file(file)
    , m_private(privateStore && file.isEmpty())
{
    madeAtStart() = this;
}

PatientSession::~PatientSession() = default;

PatientSession *PatientSession::instance()
{
    return madeAtStart();
}

PatientStore &PatientSession::store()
{
    if (!m_store) {
        // Given on the command line, else the ward's or the user's setting, else the user's file;
        // a scenario's store is its own whatever the setting.
        QString file = m_file.isEmpty() && !m_private ? configuredStore() : m_file;
        if (file.isEmpty())
            file = PatientStore::defaultFile();
        if (m_private) {
            m_privateFolder = std::make_unique<QTemporaryDir>();
            file = m_privateFolder->filePath(QStringLiteral("patients.sqlite"));
        }
        m_store = std::make_unique<PatientStore>(file);
        auto *watch = new StoreWatch(*m_store, this);
        connect(watch, &StoreWatch::changed, this, &PatientSession::followStore);
    }
    return *m_store;
}

QString PatientSession::otherThanDefaultFile()
{
    return m_file.isEmpty() && !m_private ? QString() : store().file();
}

bool PatientSession::choose(const QString &caseNumber)
{
    const std::optional<Patient> patient = store().find(caseNumber);
    if (!patient)
        return false;
    m_currentNumber = patient->caseNumber;
    m_currentName = patient->name;
    m_currentId = patient->id;
    emit currentChanged();
    return true;
}

void PatientSession::release()
{
    if (m_currentNumber.isEmpty())
        return;
    m_currentNumber.clear();
    m_currentName.clear();
    m_currentId = 0;
    emit currentChanged();
}

bool PatientSession::appendToJournal(JournalEntry &entry)
{
    if (m_currentId == 0)
        return false;
    if (!store().appendToJournal(currentKey(), entry)) {
        // The store holds another patient, or none, under the current one's id and number:
        // nothing more is written for them.
        if (store().patientGone())
            release();
        return false;
    }
    emit journalChanged();
    return true;
}

bool PatientSession::markErroneous(qint64 entryId, const QString &reason)
{
    if (m_currentId == 0 || !store().markErroneous(currentKey(), entryId, reason))
        return false;
    emit journalChanged();
    return true;
}

// A name changed elsewhere shows in the titles that name the current patient; whether the
// patient is still on file is for the windows to find as they read the store again.
void PatientSession::followStore()
{
    if (m_currentId != 0) {
        if (const std::optional<Patient> patient = store().find(currentKey());
            patient && patient->name != m_currentName) {
            m_currentName = patient->name;
            emit currentChanged();
        }
    }
    emit storeChanged();
}

std::optional<Patient> PatientSession::currentPatient()
{
    if (m_currentId == 0)
        return std::nullopt;
    return store().find(currentKey());
}

} // namespace patients
