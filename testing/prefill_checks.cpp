/*
 * Supplies the shared machinery of each program's prefill tests: a session holding three stored
 * patients, readers of what a control shows, the builders of the data-table rows, and the three
 * checks that fetch those rows. A check makes its own PrefillPatients before it builds the window,
 * so the window is made while that session exists. It then moves the current patient with choose()
 * and release(), and compares shownValue() and the tooltip with the row's expected texts.
 * controlStates() turns a whole window into lines, so two windows can be compared as string lists.
 */
#include "testing/prefill_checks.h"

#include "patients/patient_session.h"
#include "patients/windows/patient_prefill.h"
#include "testing/named_control.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace testing
{

namespace
{

using patients::PatientData;
using patients::Quantity;
using patients::Sex;

// Each pair in VALUES is written through data.value(quantity), so a quantity that is not listed
// keeps whatever a default PatientData holds.
PatientData patientData(const char *number, const char *name, Sex sex, int age, double height,
    std::initializer_list<std::pair<Quantity, double>> values)
{
    PatientData data;
    data.caseNumber = QString::fromUtf8(number);
    data.name = QString::fromUtf8(name);
    data.sex = sex;
    data.age = age;
    data.height = height;
    for (const auto &[quantity, value] : values)
        data.value(quantity) = value;
    return data;
}

// The user changes the field: types "55" over a text, or presses a button.
void changeAsUser(QWidget *field)
{
    // A button is clicked, not typed into, and nothing more is done to it.
    if (auto *button = qobject_cast<QAbstractButton *>(field)) {
        QTest::mouseClick(button, Qt::LeftButton);
        return;
    }
    // EDIT is the field itself when it is a line edit; an editable combo box replaces it with its
    // own line edit below.
    QLineEdit *edit = qobject_cast<QLineEdit *>(field);
    if (auto *list = qobject_cast<QComboBox *>(field)) {
        // A list the user cannot type into is changed by moving its choice one item down.
        if (!list->isEditable()) {
            QTest::keyClick(list, Qt::Key_Down);
            return;
        }
        edit = list->lineEdit();
    }
    // Ctrl+A selects all of the text first, so "55" replaces the old text instead of being
    // inserted into it.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, QStringLiteral("55"));
}

} // namespace

PrefillPatients::PrefillPatients(bool withPatients)
{
    // Returns before the store is touched, which lets checkNoPatient require that the store file
    // never appears.
    if (!withPatients)
        return;
    // The clock is fixed before any add, so each stored value gets the same entry time.
    session().store().setClock([] { return QDateTime(QDate(2026, 12, 13), QTime(8, 30), Qt::UTC); });
    // The second add runs only when the first succeeded, and ИБ-3 is added only when both did. Any
    // failure ends the process through qFatal instead of leaving a half-filled store.
    const bool added = add(patientData("ИБ-1", "Иванов Иван", Sex::Male, 70, 176,
                           { { Quantity::Mass, 70.5 }, { Quantity::Temperature, 38 }, { Quantity::Haemoglobin, 112 },
                               { Quantity::Haematocrit, 33.5 }, { Quantity::Sodium, 141.5 },
                               { Quantity::HeartRate, 96 }, { Quantity::Systolic, 135 }, { Quantity::Diastolic, 85 } }))
        && add(patientData("ИБ-2", "Петрова Анна", Sex::Female, 45, 164.5,
            { { Quantity::Mass, 62 }, { Quantity::Temperature, 37.4 }, { Quantity::Haemoglobin, 98 },
                { Quantity::Haematocrit, 30 }, { Quantity::Sodium, 138 }, { Quantity::HeartRate, 88 },
                { Quantity::Systolic, 120 }, { Quantity::Diastolic, 80 } }));
    // ИБ-3 carries only a case number, so choosing it gives the fields no patient value to show.
    PatientData numberAlone;
    numberAlone.caseNumber = QStringLiteral("ИБ-3");
    if (!added || !add(numberAlone))
        qFatal("the test's patients could not be stored");
}

QString shownValue(const QWidget *control)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (auto *list = qobject_cast<const QComboBox *>(control))
        return list->currentText();
    // Reads isChecked(), so a button that cannot be checked always reads "выкл". A widget of any
    // other kind reads as an empty string.
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->isChecked() ? QStringLiteral("вкл") : QStringLiteral("выкл");
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    return QString();
}

QStringList controlStates(const QWidget *window)
{
    // The window title is the first line. The window itself and each descendant that findChildren
    // finds follow it, in the order findChildren returns them.
    QStringList states { window->windowTitle() };
    QList<const QWidget *> widgets { window };
    for (const QWidget *child : window->findChildren<QWidget *>())
        widgets << child;
    for (const QWidget *widget : std::as_const(widgets)) {
        QString index;
        // Only a combo box fills the index slot. For a line edit showing "70" the slot is empty,
        // as in "QLineEdit mass [70|] tip= enabled=1".
        if (auto *list = qobject_cast<const QComboBox *>(widget))
            index = QString::number(list->currentIndex());
        states << QStringLiteral("%1 %2 [%3|%4] tip=%5 enabled=%6")
                      .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
                          shownValue(widget), index, widget->toolTip(), QString::number(widget->isEnabled()));
    }
    return states;
}

// Each field of each window gives one row named "window.control", so a window "mass" with a
// control "edit" gives the row "mass.edit". The columns must exist before any row is added.
void addFieldRows(const std::vector<PrefilledWindow> &windows)
{
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    for (const PrefilledWindow &window : windows) {
        for (const PrefilledField &field : window.fields) {
            QTest::addRow("%s.%s", window.name, field.control)
                << window.make << QString::fromLatin1(field.control) << field.first << field.second;
        }
    }
}

void addWindowRows(const std::vector<PrefilledWindow> &windows)
{
    QTest::addColumn<WindowMaker>("make");
    for (const PrefilledWindow &window : windows)
        QTest::newRow(window.name) << window.make;
}

void checkFollowsThePatient()
{
    QFETCH(WindowMaker, make);
    QFETCH(QString, control);
    QFETCH(QString, first);
    QFETCH(QString, second);

    // The patients are made before the window, so the window is built while this session exists.
    PrefillPatients patients;
    const std::unique_ptr<QWidget> window(make());
    QWidget *field = testing::control(window.get(), control);
    // The starting text and tooltip are taken before any patient is chosen, and the later steps
    // expect the field to return to exactly these.
    const QString starting = shownValue(field);
    const QString startingTip = field->toolTip();
    // Accepts only a tooltip that still begins with the starting one and also holds the patient's
    // label, so the patient text must be added to the original and not replace it.
    const auto tipNames = [field, &startingTip](const char *patient) {
        const QString tip = field->toolTip();
        return tip.startsWith(startingTip) && tip.contains(QString::fromUtf8(patient));
    };

    QVERIFY(!patients::showsPrefillMark(field));
    // ИБ-1 is made current before the window is shown, so the first value must already be in place
    // when the window appears.
    QVERIFY(patients.choose(QStringLiteral("ИБ-1")));
    window->show();
    QCOMPARE(shownValue(field), first);
    QVERIFY2(tipNames("пациента ИБ-1 Иванов Иван"), qPrintable(field->toolTip()));
    // A value written from the patient is marked inside its field.
    QVERIFY(first == starting || patients::showsPrefillMark(field));

    QVERIFY(patients.choose(QStringLiteral("ИБ-2")));
    QCOMPARE(shownValue(field), second);
    QVERIFY2(tipNames("пациента ИБ-2 Петрова Анна"), qPrintable(field->toolTip()));

    // ИБ-3 has no values, so the field must fall back to its starting text and tooltip, without a
    // mark.
    QVERIFY(patients.choose(QStringLiteral("ИБ-3")));
    QCOMPARE(shownValue(field), starting);
    QCOMPARE(field->toolTip(), startingTip);
    QVERIFY(!patients::showsPrefillMark(field));

    QVERIFY(patients.choose(QStringLiteral("ИБ-1")));
    QCOMPARE(shownValue(field), first);

    // After release no patient is current, and the field must look exactly as it did before ИБ-1
    // was chosen.
    patients.release();
    QCOMPARE(shownValue(field), starting);
    QCOMPARE(field->toolTip(), startingTip);
    QVERIFY(!patients::showsPrefillMark(field));
}

void checkUserChangeKept()
{
    QFETCH(WindowMaker, make);
    QFETCH(QString, control);
    QFETCH(QString, first);
    QFETCH(QString, second);

    PrefillPatients patients;
    const std::unique_ptr<QWidget> window(make());
    // The window is shown before the change, so the clicks reach a visible control.
    window->show();
    QWidget *field = testing::control(window.get(), control);
    changeAsUser(field);
    const QString changed = shownValue(field);

    // The tooltip says so where the patient's value differs from the user's.
    const struct {
        const char *number;
        const char *label;
        // A reference to FIRST or SECOND. The array lives within this function, so the references
        // stay valid through the loop.
        const QString &shows;
    } patientsShowing[] = { { "ИБ-1", "ИБ-1 Иванов Иван", first }, { "ИБ-2", "ИБ-2 Петрова Анна", second } };
    for (const auto &[number, label, shows] : patientsShowing) {
        QVERIFY(patients.choose(QString::fromUtf8(number)));
        QCOMPARE(shownValue(field), changed);
        QVERIFY(!patients::showsPrefillMark(field));
        const QString differs = QStringLiteral("Не совпадает с данными пациента ") + QString::fromUtf8(label);
        // The "differs" phrase must appear exactly when the user's value differs from what the
        // patient would show: after typing "55" over "70,5" it must be there, and had the patient
        // shown "55" it must not.
        QVERIFY2(field->toolTip().contains(differs) == (changed != shows), qPrintable(field->toolTip()));
    }
    // Shown again (closed and opened), the field still keeps it.
    window->hide();
    window->show();
    QCOMPARE(shownValue(field), changed);
}

void checkNoPatient()
{
    QFETCH(WindowMaker, make);

    // Built before this check makes any PrefillPatients, so its control lines are the baseline.
    const std::unique_ptr<QWidget> withoutSession(make());
    withoutSession->show();
    const QStringList today = controlStates(withoutSession.get());

    // A session with nothing stored and no current patient. A window built under it must give
    // identical control lines, and building it must not create the store file.
    PrefillPatients patients(false);
    const std::unique_ptr<QWidget> window(make());
    window->show();
    QCOMPARE(controlStates(window.get()), today);
    QVERIFY2(!QFile::exists(patients.storeFile()), "the store was opened");
}

} // namespace testing
