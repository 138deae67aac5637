#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <array>
#include <optional>

namespace patients
{

enum class Sex { Unknown, Male, Female };

// The values of a patient that change during a stay: every change is kept with its time.
enum class Quantity { Mass, Temperature, Haemoglobin, Haematocrit, Sodium, HeartRate, Systolic, Diastolic };
inline constexpr std::size_t quantityCount = 8;

struct TimedValue {
    double value = 0;
    QDateTime time; // UTC
};

// What the doctor enters for a patient, as numbers.
struct PatientData {
    QString caseNumber; // the case-history number: required, unique, any text
    QString name; // may be empty
    Sex sex = Sex::Unknown;
    std::optional<int> age; // whole years
    std::optional<double> height; // cm
    std::array<std::optional<double>, quantityCount> values; // indexed by Quantity; empty: none
    std::optional<double> &value(Quantity quantity) { return values[std::size_t(quantity)]; }
    const std::optional<double> &value(Quantity quantity) const { return values[std::size_t(quantity)]; }
};

// Whom a write is for: the store's id of the patient, never given to another patient, and the
// case-history number the program knows them by. A write whose patient was erased or given
// another number elsewhere is refused.
struct PatientKey {
    qint64 id = 0;
    QString caseNumber;
    // The version of the patient's row the copy was read at, in the ward's store, where another
    // workstation may change it meanwhile; 0: not checked (a file of one user).
    qint64 version = 0;
};

// A patient as the store holds them: the data with the latest value of each quantity and its time.
struct Patient {
    qint64 id = 0;
    QString caseNumber;
    QString name;
    Sex sex = Sex::Unknown;
    std::optional<int> age;
    std::optional<double> height;
    std::array<std::optional<TimedValue>, quantityCount> latest; // indexed by Quantity
    QDateTime admitted; // when the patient was entered (UTC)
    std::optional<QDateTime> discharged;
    qint64 version = 0; // of the row, in the ward's store (PatientKey::version)
    const std::optional<TimedValue> &value(Quantity quantity) const { return latest[std::size_t(quantity)]; }
    PatientData data() const;
    PatientKey key() const { return { id, caseNumber, version }; }
};

// The texts of the patient window, as typed.
struct PatientEntry {
    QString caseNumber;
    QString name;
    Sex sex = Sex::Unknown;
    QString age;
    QString height;
    std::array<QString, quantityCount> values; // indexed by Quantity
    QString &value(Quantity quantity) { return values[std::size_t(quantity)]; }
};

// The entry read as numbers, or the message that says what is wrong with it; then nothing
// may be stored. An empty number field means no value.
struct EntryReading {
    std::optional<PatientData> data;
    QString message;
};

// Reads numbers in the user's regional format (a point is taken as well); refuses text that
// is no number, a negative value, a zero mass or height and an age that is no whole number.
EntryReading readPatientEntry(const PatientEntry &entry, const QLocale &locale);

// A number as the user types it for a patient: in the regional format without thousands
// separators (so that "70,5" is never read as 705), or with a comma or a point as the decimal
// point whatever the regional settings; empty for text that is no number.
std::optional<double> readPatientNumber(const QString &text, QLocale locale);

// The texts the patient window shows for a patient: numbers in the regional format as a user
// would type them ("70,5").
PatientEntry entryOf(const Patient &patient, const QLocale &locale);

// What a window that showed the patient as SHOWN, and holds TYPED, saves when the store holds
// the patient as NOW: a field the user left as it was shown takes the store's text now, so that
// what another program or workstation saved meanwhile is kept (a value added there is not
// removed here, nor a newer one put back to the old); a field the user changed keeps what they
// typed.
PatientEntry typedOverCurrent(const PatientEntry &typed, const PatientEntry &shown, const PatientEntry &now);

// A case-history number as a person reads it, as it is stored and searched: characters that
// show nothing (a zero-width space, a soft hyphen, control characters) removed, blanks around
// it trimmed, in Unicode's composed form (NFC), so that two numbers that look alike are one.
QString caseNumberAsRead(const QString &number);

// The name of a quantity's column value in the store ("mass_kg") and its Russian caption
// ("масса тела, кг") for messages.
QString quantityKey(Quantity quantity);
QString quantityCaption(Quantity quantity);

} // namespace patients
