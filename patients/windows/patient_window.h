#pragma once

#include "patients/patient_record.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace patients
{

class PatientSession;

// The patient window ("Пациент"), the same in every program: a new patient, the choice of a
// patient from the list, the current patient's data edited, a discharge and an erasure. What is
// typed is read by readPatientEntry; the store keeps it (PatientSession::store()).
class PatientWindow : public QWidget
{
    Q_OBJECT

public:
    explicit PatientWindow(PatientSession &session, QWidget *parent = nullptr);

    // Opens the program's patient window (one at most), or brings it to the front.
    static void open(QWidget *parent);

private:
    void fillList();
    void showPatient(const std::optional<Patient> &patient);
    void listChoice();
    void markShownInList();
    void newPatient();
    void save();
    void discharge();
    void erase();
    void leaveShownPatient();
    PatientEntry typed() const;
    bool storeUsable();

    PatientSession &m_session;
    std::optional<qint64> m_shownId; // the patient in the fields; none: a new one
    QString m_shownNumber;
    qint64 m_shownVersion = 0; // of the shown patient's row in the ward's store
    PatientEntry m_shownEntry; // what the fields showed of the patient
    QLineEdit *m_search;
    QCheckBox *m_withDischarged;
    QListWidget *m_list;
    QStringList m_listNumbers; // the case-history number of each row of the list
    QLabel *m_problem;
    QLineEdit *m_caseNumber;
    QLineEdit *m_name;
    QButtonGroup *m_sex;
    QRadioButton *m_male;
    QRadioButton *m_female;
    QLineEdit *m_age;
    QLineEdit *m_height;
    std::array<QLineEdit *, quantityCount> m_values {};
    QPushButton *m_discharge;
    QPushButton *m_erase;
};

// Keeps the current patient's number and name after WINDOW's title ("ТАВРЕЛ — ИБ-17 Иванов"),
// from now on; the title stays as it is while no patient is current.
void followCurrentPatient(QWidget *window);

} // namespace patients
