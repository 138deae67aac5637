/*
 * Wraps a PatientSession over a store file in the object's own temporary folder, and passes add,
 * choose and release on to it. addAndChoose stores a bare case number and makes it current only
 * when storing succeeded.
 */
#include "testing/temporary_patients.h"

#include "patients/patient_session.h"

namespace testing
{

// m_dir is declared before m_session, so the folder exists when storeFile() is worked out here.
TemporaryPatients::TemporaryPatients()
    : m_session(std::make_unique<patients::PatientSession>(storeFile(), false, nullptr))
{
}

TemporaryPatients::~TemporaryPatients() = default;

QString TemporaryPatients::storeFile() const
{
    return filePath(QStringLiteral("patients.sqlite"));
}

QString TemporaryPatients::filePath(const QString &name) const
{
    return m_dir.filePath(name);
}

bool TemporaryPatients::add(const patients::PatientData &data)
{
    return m_session->store().add(data);
}

bool TemporaryPatients::choose(const QString &caseNumber)
{
    return m_session->choose(caseNumber);
}

void TemporaryPatients::release()
{
    m_session->release();
}

bool TemporaryPatients::addAndChoose(const QString &caseNumber)
{
    patients::PatientData alone;
    alone.caseNumber = caseNumber;
    return add(alone) && choose(caseNumber);
}

} // namespace testing
