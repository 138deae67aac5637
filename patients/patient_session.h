#pragma once

#include "patients/patient_store.h"

#include <QObject>
#include <QString>

#include <memory>

class QTemporaryDir;

namespace patients
{

// The program's patients: which store it uses and which patient is current. Made once at start
// from the command line, as a child of the application, so that the store closes (and a private
// store's folder goes) when the program ends. Nothing is opened before the store is first used.
class PatientSession : public QObject
{
    Q_OBJECT

public:
    // file: the store to use, a file or the ward's store by its URI; empty: the one the setting
    // "store" names (configuredStore()), else the user's own (PatientStore::defaultFile()), or
    // with privateStore a new empty one in a temporary folder, for a scenario that must never
    // read or write the user's patients.
    PatientSession(const QString &file, bool privateStore, QObject *parent);
    ~PatientSession() override;

    // The session made at start; null in a program or test that made none.
    static PatientSession *instance();

    PatientStore &store();
    // The store's file or URI when given by "--patients" (or the private one of a scenario),
    // for another program of the set to use the same; empty otherwise.
    QString otherThanDefaultFile();
    // The case-history number and name of the current patient; empty when none is.
    QString currentNumber() const { return m_currentNumber; }
    QString currentName() const { return m_currentName; }
    // The store's id of the current patient; 0 when none is.
    qint64 currentId() const { return m_currentId; }
    PatientKey currentKey() const { return { m_currentId, m_currentNumber }; }
    // The current patient as the store holds them; none when none is current, or when another
    // program has erased the patient or changed the number (the store's problem() then empty).
    std::optional<Patient> currentPatient();
    // Makes the patient with this number current; false, with nothing changed, when the store
    // holds none (or cannot be opened: see store().problem()).
    bool choose(const QString &caseNumber);
    // No patient is current any more.
    void release();

    // Adds ENTRY to the current patient's journal (false, with store().problem() saying why,
    // when none is current or it cannot be written: nothing is written for a patient another
    // program has erased or renumbered) and marks an entry of it erroneous.
    bool appendToJournal(JournalEntry &entry);
    bool markErroneous(qint64 entryId, const QString &reason);

signals:
    void currentChanged();
    // The current patient's journal has a new entry or a new mark.
    void journalChanged();
    // Something kept in the store changed, written by this program or another one: a patient,
    // a value, a journal entry, a mark. Windows that show what the store holds read it again.
    void storeChanged();

private:
    void followStore();

    QString m_file;
    bool m_private = false;
    QString m_currentNumber;
    QString m_currentName;
    qint64 m_currentId = 0;
    std::unique_ptr<QTemporaryDir> m_privateFolder; // before the store: removed after it closes
    std::unique_ptr<PatientStore> m_store;
};

} // namespace patients
