#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace patients
{
class PatientSession;
struct PatientData;
} // namespace patients

namespace testing
{

// A store of patients for one test, in a temporary folder removed with it, through a session
// made for the test (the windows find it as the program's session). The store file is not
// made until something opens it.
class TemporaryPatients
{
public:
    TemporaryPatients();
    ~TemporaryPatients();
    TemporaryPatients(const TemporaryPatients &) = delete;
    TemporaryPatients &operator=(const TemporaryPatients &) = delete;

    patients::PatientSession &session() { return *m_session; }
    QString storeFile() const;
    // A file of that name beside the store, removed with it.
    QString filePath(const QString &name) const;

    bool add(const patients::PatientData &data);
    // Makes the patient current (false when the store has none).
    bool choose(const QString &caseNumber);
    void release();
    // Stores a patient of that case-history number and nothing else, and makes it current.
    bool addAndChoose(const QString &caseNumber);

private:
    QTemporaryDir m_dir;
    std::unique_ptr<patients::PatientSession> m_session;
};

} // namespace testing
