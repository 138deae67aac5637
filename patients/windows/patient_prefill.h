#pragma once

#include "patients/patient_record.h"

#include <QString>

#include <functional>
#include <initializer_list>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QWidget;

namespace patients
{

// One field of a window that asks for a value of the patient, and which value it takes. Made
// by the functions below; a window names its patient fields once, in prefillFromPatient.
struct PatientField {
    enum class Value { Name, Sex, Age, AgeGroup, Height, Measured, MeasuredGroup };
    // How the window reads the field's numbers, so that a value is written as a user types it
    // there: in the regional format ("70,5"); with a full stop, in a window that turns a typed
    // comma into one ("70.5"); or whole numbers only, where a value with a fraction is left
    // out (it is never rounded for the field).
    enum class Numbers { Regional, FullStop, Whole };

    QWidget *control = nullptr; // a text box or a list (editable or not); of sex buttons the man's
    Value value = Value::Measured;
    Quantity quantity = Quantity::Mass; // of Value::Measured and Value::MeasuredGroup
    Numbers numbers = Numbers::Regional;
    QAbstractButton *femaleButton = nullptr; // of sex buttons, the woman's
    QString maleItem; // of a sex list, the items for a man and a woman
    QString femaleItem;
    std::function<QString(int years)> ageGroup; // of an age-group list: the item that holds an age
    // of a list of intervals: the item that holds a value, empty for a value none holds
    std::function<QString(double value)> valueGroup;
};

// The object name of the mark a prefilled field shows inside it (an action in a text box's or
// an editable list's trailing position; a small picture in any other field) while it shows the
// patient's value as the prefill wrote it.
inline constexpr char prefillMarkName[] = "prefillMark";

// Whether FIELD shows the mark of a value filled in from the patient now.
bool showsPrefillMark(const QWidget *field);

PatientField patientName(QLineEdit *field);
PatientField patientSex(QComboBox *list, const QString &maleItem, const QString &femaleItem);
PatientField patientSex(QAbstractButton *male, QAbstractButton *female);
PatientField patientAge(QWidget *field, PatientField::Numbers numbers = PatientField::Numbers::Regional);
PatientField patientAgeGroup(QComboBox *list, std::function<QString(int years)> group);
PatientField patientHeight(QWidget *field, PatientField::Numbers numbers = PatientField::Numbers::Regional);
PatientField patientValue(
    QWidget *field, Quantity quantity, PatientField::Numbers numbers = PatientField::Numbers::Regional);
PatientField patientValueGroup(QComboBox *list, Quantity quantity, std::function<QString(double value)> group);

// Fills WINDOW's patient fields from the current patient (PatientSession), so that a patient
// entered once is not typed again in every window. Call once, when the form is built and the
// fields show their starting texts.
//
// When the window shows, and whenever the current patient changes while it is open, each
// field that still shows its starting text (or the value it was given from the previous
// patient) takes the patient's value as a user would type it under the regional settings
// ("70,5"); a list takes the item equal to the value (a list of intervals the item that holds
// it, an age-group list the group of the age), and a list with an edit field that has no such
// item the value typed as text. A field without a value of the patient goes back to its
// starting text. A field that shows the value as it was written shows the prefill mark. A field the user
// has changed (typed, pasted, picked) is never written. The tooltip of a field says which
// patient a value came from and when it was entered, or that the field differs from the
// patient's value. Nothing written in a window changes the patient.
//
// Without a session (a test, a tool) nothing is bound; without a current patient the window
// stays as it is. Binding opens no store: the store is read when a window shows a patient.
void prefillFromPatient(QWidget *window, std::initializer_list<PatientField> fields);

// Takes every patient field of WINDOW as the user's, showing what it shows now, as if typed
// there: no later change of the patient writes over it. For inputs given back from a journal
// entry, which the window is to compute with as they were.
void keepFieldsAsShown(QWidget *window);

} // namespace patients
