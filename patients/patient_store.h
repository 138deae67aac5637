#pragma once

#include "patients/journal_entry.h"
#include "patients/patient_record.h"
#include "patients/store_choice.h"

#include <QDateTime>
#include <QList>
#include <QSqlError>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

class QSqlDatabase;
class QSqlQuery;

namespace patients
{

// The patients of one user, kept in an SQLite file that the three programs share, or the ward's
// patients, kept on a PostgreSQL server that every workstation shares (the schemas are described
// in docs/data-formats.md). Opened by the first call that needs it, never before. Every
// statement binds its values; nothing about a patient is ever printed or logged.
class PatientStore
{
public:
    // The schema this program writes; older stores are brought up to it when opened.
    static constexpr int schemaVersion = 5;
    // The mark of the store's own files (PRAGMA application_id): a database without it is another
    // program's and is never changed.
    static constexpr int applicationId = 0x49435564;

    // The default file: patients.sqlite in icu-desktop under the user's data folder.
    static QString defaultFile();

    // STORE: a file, or the ward's store by a postgresql:// URI (store_choice.h).
    explicit PatientStore(QString store);
    ~PatientStore();
    PatientStore(const PatientStore &) = delete;
    PatientStore &operator=(const PatientStore &) = delete;

    // The file, or the ward's URI, as given.
    QString file() const { return m_file; }
    // Whether the store is the ward's, on a server.
    bool isWard() const { return m_choice.ward; }
    // Where the store is, as the user is told: the file, or the ward's server and database.
    QString place() const { return m_choice.ward ? m_choice.server : m_file; }
    // The name of the store's own Qt SQL connection (QSqlDatabase::database), open once open()
    // has succeeded: for tests that put what only this connection meets on it, such as a
    // file that takes no more pages or refuses to be written.
    QString connectionName() const { return m_connection; }

    // Opens the store unless it is open; false when it cannot be used (see problem()).
    bool open();
    // Why the store cannot be used (a newer schema, a file that cannot be made), or why the
    // last operation failed; empty when it did not.
    QString problem() const { return m_problem; }
    // What the user is to be told once about the opening (a damaged store set aside); empty
    // after it has been taken.
    QString takeNotice();

    // The patient with the number (read as caseNumberAsRead does); none when there is none.
    std::optional<Patient> find(const QString &caseNumber);
    // The patient KEY names, when they are still on file under that number.
    std::optional<Patient> find(const PatientKey &key);
    // Patients whose number or name holds the text (any letter case), newest first;
    // discharged ones only when asked.
    QList<Patient> list(const QString &text = QString(), bool withDischarged = false);
    // Each returns false with problem() saying why, having stored nothing; a write for a patient
    // not on file under KEY's number (erased or renumbered by another program) also sets
    // patientGone().
    bool add(const PatientData &data);
    // Changes the patient's data; a value that differs from the latest is kept as a new one
    // with the current time, an empty value as its removal.
    bool update(const PatientKey &key, const PatientData &data);
    bool discharge(const PatientKey &key);
    // Everything stored for the patient, its freed pages overwritten and the write-ahead log
    // emptied, so that nothing of the patient is left in the files. False with problem() saying
    // why when a program reading the store keeps the old pages: the patient is gone from the
    // store then, and the files are cleared at its next opening.
    bool erase(const PatientKey &key);
    // Whether the last write failed because its patient is not on file under its number.
    bool patientGone() const { return m_patientGone; }
    // Whether the last update failed because another workstation changed the patient's number,
    // name, sex, age or height since KEY's copy was read (the ward's store): find(id) gives
    // the current ones.
    bool changedElsewhere() const { return m_changedElsewhere; }
    // The patient with the store's id, whatever their number; none when there is none.
    std::optional<Patient> find(qint64 id);
    // Every value the quantity has had, oldest first (an empty value: removed at that time).
    QList<std::pair<QDateTime, std::optional<double>>> history(qint64 id, Quantity quantity);

    // Adds ENTRY (its time, program, window, text, captions, opening, key figures and inputs) to
    // the journal of the patient KEY, committed before it returns; false with problem() saying
    // why, having written nothing. Sets the entry's id.
    bool appendToJournal(const PatientKey &key, JournalEntry &entry);
    // The patient's journal, newest first; an empty list with problem() set on a fault. Without
    // texts, each entry's text is left empty (a list of entries reads much faster so), to be
    // read with journalText when needed.
    enum class Texts { With, Without };
    QList<JournalEntry> journal(qint64 id, Texts texts = Texts::With);
    // Up to COUNT entries of the patient's journal, newest first, that come before AFTER on it
    // (older, or as old with a smaller id; none: from the newest). Without their texts, captions
    // and inputs, so that a list reads only what it shows; an empty list with problem() set on a
    // fault.
    QList<JournalEntry> journalPage(qint64 id, const std::optional<JournalEntry> &after, int count);
    // Each program and window the patient's journal holds an entry of, once.
    QList<std::pair<QString, QString>> journalWindows(qint64 id);
    // The patient's entries whole, in ORDER, written from FROM until before UNTIL (an invalid
    // time: no bound), read one at a time from one query as the returned function is called (none
    // at the end); a null function with problem() set on a fault.
    enum class Order { OldestFirst, NewestFirst };
    std::function<std::optional<JournalEntry>()> readJournal(
        qint64 id, const QDateTime &from, const QDateTime &until, Order order = Order::OldestFirst);
    // The text of one entry; none when there is no such entry or on a fault.
    std::optional<QString> journalText(qint64 entryId);
    // One entry whole, its text and captions with it (of the patient PATIENTID only, when it is
    // given); none when there is none or on a fault.
    std::optional<JournalEntry> journalEntry(qint64 entryId, qint64 patientId = 0);
    // Marks the patient's entry erroneous with the current time and REASON (required: one line,
    // its spaces simplified); it stays on the journal as written. An entry marked before keeps
    // its first mark and reason.
    bool markErroneous(const PatientKey &key, qint64 entryId, const QString &reason);

    // A count that grows with the changes committed to the store since it was opened, by this
    // program or another (0 at the opening); none while the store is not open (it is never
    // opened for this).
    std::optional<qint64> changeMark();
    // What the ward's server notifies its listeners of at every change (LISTEN/NOTIFY).
    static constexpr char changeNotification[] = "icu_store_changed";

    // The time the store writes with each change (UTC); the programs' clock (desktop/clock.h)
    // by default.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    // Brings an open database of an older schema to the given version; false on a fault.
    // Public so that tests can make a store of every earlier version.
    static bool migrate(QSqlDatabase &db, int toVersion);

private:
    bool openFile();
    bool openWard();
    // What went wrong, in the user's words, for the store's kind; a connection to the ward's
    // server found lost is made anew at the next use.
    QString problemOf(const QSqlError &error);
    QString unavailable(const QSqlError &error);
    bool setAside();
    bool fail(const QString &problem);
    // Runs WORK as one write: begun once no other program writes, committed when WORK returns
    // true; rolled back when WORK (having set the problem) or the commit fails.
    bool write(const std::function<bool(QSqlDatabase &db)> &work);
    std::optional<QSqlError> beginWriting(QSqlDatabase &db);
    std::optional<qint64> dataVersion() const;
    bool failed(const QSqlQuery &query);
    bool failedWriting(const QSqlQuery &query, const PatientData &data);
    bool stillOnFile(QSqlDatabase &db, const PatientKey &key);
    std::optional<Patient> findWhere(const char *condition, const QVariantList &values);
    bool writeValues(QSqlDatabase &db, const Patient &before, const PatientData &data);
    bool checkWardCopy(QSqlDatabase &db, const PatientKey &key, const PatientData &data, bool &unchanged);

    QString m_file;
    StoreChoice m_choice;
    QString m_connection;
    QString m_problem;
    QString m_notice;
    bool m_open = false;
    bool m_unavailable = false;
    bool m_patientGone = false;
    qint64 m_ownCommits = 0;
    qint64 m_dataVersionAtOpening = 0;
    qint64 m_changesNotified = 0; // the ward's server's notices of a change since the opening
    bool m_connectionLost = false;
    bool m_changedElsewhere = false;
    bool m_writing = false; // a write to the ward's server is under way, to be rolled back on a fault
    std::function<QDateTime()> m_clock;
};

} // namespace patients
