#pragma once

#include "testing/temporary_patients.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

namespace testing
{

// The patients every program's prefill test chooses from, in a store of a temporary folder,
// through a session made for the test (the windows find it as the program's session):
//   ИБ-1 Иванов Иван: a man of 70 years, 176 cm, 70,5 kg, 38 °C, Hb 112 g/l, Ht 33,5 %,
//        Na 141,5 mmol/l, pulse 96, pressure 135/85;
//   ИБ-2 Петрова Анна: a woman of 45 years, 164,5 cm, 62 kg, 37,4 °C, Hb 98 g/l, Ht 30 %,
//        Na 138 mmol/l, pulse 88, pressure 120/80;
//   ИБ-3: a number alone, without a name or any value.
// Every value was entered on 13.12.2026 at 08:30 UTC.
class PrefillPatients : public TemporaryPatients
{
public:
    // WITHPATIENTS false: a store file that is not made until something opens it.
    explicit PrefillPatients(bool withPatients = true);
};

// What a control shows, as the tables write it: a text box's text, a list's text, a button
// "вкл" or "выкл".
QString shownValue(const QWidget *control);

// Everything the controls of WINDOW show and say, one line each: object name, text or choice,
// tooltip. Equal for two windows that look and behave alike.
QStringList controlStates(const QWidget *window);

using WindowMaker = std::function<QWidget *()>;

// A patient field of a window: what it shows for ИБ-1 and for ИБ-2 (each the starting text
// where the patient's value does not fit the field).
struct PrefilledField {
    const char *control;
    QString first;
    QString second;
};

struct PrefilledWindow {
    const char *name;
    WindowMaker make;
    std::vector<PrefilledField> fields;
};

// The rows of a program's prefill tests, one a field (columns make, control, first, second).
void addFieldRows(const std::vector<PrefilledWindow> &windows);
// One row a window (columns make, controls).
void addWindowRows(const std::vector<PrefilledWindow> &windows);

// The checks of a field row; each stops at its first failure.
//
// Shown with ИБ-1 current, the field shows FIRST with a tooltip naming the patient; it follows a
// change to ИБ-2, to ИБ-3 (back to its starting text), back to ИБ-1, and the release of the
// patient (its starting text again, its tooltip as before).
void checkFollowsThePatient();
// A field the user changed (typed into, or pressed) keeps what they left, whichever patient
// becomes current, and its tooltip says that it differs from the patient.
void checkUserChangeKept();
// Of a window row: without a current patient the window shows and says exactly what it does
// without any session, and no store is opened.
void checkNoPatient();

// A program's test of its prefilled windows: the three checks above over the table that
// windows() gives. A test derives from it and may add slots of its own.
class PrefillTest : public QObject
{
    Q_OBJECT

protected:
    virtual const std::vector<PrefilledWindow> &windows() const = 0;

private slots:
    void followsThePatient_data() { addFieldRows(windows()); }
    void followsThePatient() { checkFollowsThePatient(); }
    void userChangeKept_data() { addFieldRows(windows()); }
    void userChangeKept() { checkUserChangeKept(); }
    void noPatient_data() { addWindowRows(windows()); }
    void noPatient() { checkNoPatient(); }
};

} // namespace testing

Q_DECLARE_METATYPE(testing::WindowMaker)
