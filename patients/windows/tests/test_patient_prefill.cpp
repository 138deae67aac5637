// The prefill from the current patient on plain controls: how a value is written, which list
// item is taken, what the tooltip says, which fields are never written, and the stale figures
// a prefill may concern.

#include "desktop/stale_figures.h"
#include "patients/patient_session.h"
#include "patients/patient_store.h"
#include "patients/windows/patient_prefill.h"
#include "testing/prefill_checks.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using patients::PatientField;
using patients::Quantity;
using Numbers = patients::PatientField::Numbers;

// Registers Numbers with Qt's meta-type system, which QTest::addColumn<Numbers> and QFETCH need
// before a data column can carry it.
Q_DECLARE_METATYPE(Numbers)

class TestPatientPrefill : public QObject
{
    Q_OBJECT

private slots:
    // Each slot ending in _data fills a table of rows for the slot of the same name, and QTest
    // runs that slot once for each row.
    void writtenAsTyped_data();
    void writtenAsTyped();
    void listTakesTheValue_data();
    void listTakesTheValue();
    void markShowsWhatCameFromThePatient_data();
    void markShowsWhatCameFromThePatient();
    void tooltipSaysWhereFrom();
    void emptiedByTheUserStaysEmpty();
    void resetByTheWindowIsOpenAgain();
    void newValueOfTheSamePatient();
    void hiddenWindowFollowsWhenShown();
    void patientGoneElsewhereFillsNothing_data();
    void patientGoneElsewhereFillsNothing();
    void typedValueLeavesThePatient();
    void staleFiguresFollowTheInputs();
    void listShowingTheItemStaysCurrent();
    void valueSavedByAnotherProgramReachesTheOpenWindow();
};

namespace
{

// When ИБ-1's values were entered, as the tooltip writes it.
QString enteredAt()
{
    // The UTC time is turned into local time and written in the default locale's short format, so
    // the expected tooltip matches whatever time zone and locale the test runs under.
    return QLocale().toString(
        QDateTime(QDate(2026, 12, 13), QTime(8, 30), Qt::UTC).toLocalTime(), QLocale::ShortFormat);
}

} // namespace

void TestPatientPrefill::writtenAsTyped_data()
{
    // Each row gives a stored mass, the style in which the field writes numbers, and the exact
    // text the field should end up with.
    QTest::addColumn<double>("mass");
    QTest::addColumn<Numbers>("numbers");
    QTest::addColumn<QString>("text");
    // Regional rows expect a comma as the decimal separator: 70.5 becomes "70,5".
    QTest::newRow("a fraction, regional") << 70.5 << Numbers::Regional << "70,5";
    // A whole value gains no decimal part: 70.0 becomes "70", not "70,0".
    QTest::newRow("whole, no zeros added") << 70.0 << Numbers::Regional << "70";
    QTest::newRow("three decimals kept") << 70.125 << Numbers::Regional << "70,125";
    // 1234.5 becomes "1234,5", with no separator between the thousands.
    QTest::newRow("no thousands separator") << 1234.5 << Numbers::Regional << "1234,5";
    QTest::newRow("a fraction with a full stop") << 70.5 << Numbers::FullStop << "70.5";
    QTest::newRow("whole numbers take a whole value") << 62.0 << Numbers::Whole << "62";
    // Under Whole, 70.5 has no whole form, so the field is left empty and the value is not rounded
    // to 70 or 71.
    QTest::newRow("whole numbers leave a fraction out") << 70.5 << Numbers::Whole << "";
}

void TestPatientPrefill::writtenAsTyped()
{
    QFETCH(double, mass);
    QFETCH(Numbers, numbers);
    QFETCH(QString, text);

    // The fixture is given its own patient that has only a mass, and that patient is chosen before
    // the window is built.
    testing::PrefillPatients patients;
    patients::PatientData data;
    data.caseNumber = QStringLiteral("ИБ-масса");
    data.value(Quantity::Mass) = mass;
    QVERIFY(patients.add(data));
    QVERIFY(patients.choose(data.caseNumber));
    QWidget window;
    auto *edit = new QLineEdit(&window);
    // patientValue ties the edit to the mass in the row's number style; prefillFromPatient
    // attaches a list of such ties to the window.
    patients::prefillFromPatient(&window, { patients::patientValue(edit, Quantity::Mass, numbers) });
    // The text is read only after show(): hiddenWindowFollowsWhenShown shows that a window catches
    // up with the current patient at that point.
    window.show();
    QCOMPARE(edit->text(), text);
}

void TestPatientPrefill::listTakesTheValue_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("patient");
    QTest::addColumn<QString>("shown");
    // anItem tells whether the shown text is one of the list's items or free text in the list's
    // edit field.
    QTest::addColumn<bool>("anItem");
    // ИБ-1 has 38 °C, ИБ-2 37,4 °C; the lists of numbers start at "37", the list of intervals at
    // "до 38*С".
    QTest::newRow("fixed list, an item") << "fixed"
                                         << "ИБ-1"
                                         << "38" << true;
    // ИБ-2's 37,4 equals no item of a fixed list, so the list keeps the starting item "37" that
    // index 1 selects below.
    QTest::newRow("fixed list, between items: starting text") << "fixed"
                                                              << "ИБ-2"
                                                              << "37" << true;
    QTest::newRow("editable list, an item") << "editable"
                                            << "ИБ-1"
                                            << "38" << true;
    // An editable list writes "37,4" as its edit text instead, and that is no item, so anItem is
    // false.
    QTest::newRow("editable list, between items: typed") << "editable"
                                                         << "ИБ-2"
                                                         << "37,4" << false;
    // 38 is at most 38, so the group lambda picks "до 38*С".
    QTest::newRow("list of intervals, 38") << "intervals"
                                           << "ИБ-1"
                                           << "до 38*С" << true;
    // 37,4 is above 37 and at most 38, so it falls in the same group as 38.
    QTest::newRow("list of intervals, 37,4") << "intervals"
                                             << "ИБ-2"
                                             << "до 38*С" << true;
    // ИБ-3 has no temperature, so the list keeps the starting item at index 2.
    QTest::newRow("list of intervals, no temperature") << "intervals"
                                                       << "ИБ-3"
                                                       << "до 39*С" << true;
}

// A list of numbers takes the item equal to the value, or with an edit field the value as a
// doctor types it; a list of intervals the item that holds it.
void TestPatientPrefill::listTakesTheValue()
{
    QFETCH(QString, kind);
    QFETCH(QString, patient);
    QFETCH(QString, shown);
    QFETCH(bool, anItem);

    testing::PrefillPatients patients;
    QVERIFY(patients.choose(patient));
    QWidget window;
    auto *list = new QComboBox(&window);
    // Only the "fixed" rows get a list without an edit field; the "editable" and "intervals" rows
    // both get one.
    list->setEditable(kind != u"fixed");
    if (kind == u"intervals") {
        list->addItems({ QStringLiteral("до 37*С"), QStringLiteral("до 38*С"), QStringLiteral("до 39*С") });
        // Index 2, "до 39*С", is the starting item, and it stays shown when the patient has no
        // temperature.
        list->setCurrentIndex(2);
        // The group of a temperature: the item whose upper bound is the next whole degree.
        const auto group = [](double celsius) {
            // Worked values: 36.6 gives "до 37*С", 37.4 and 38 give "до 38*С", and anything above
            // 38 gives an empty string, which matches no item.
            return celsius <= 37 ? QStringLiteral("до 37*С") : celsius <= 38 ? QStringLiteral("до 38*С") : QString();
        };
        patients::prefillFromPatient(&window, { patients::patientValueGroup(list, Quantity::Temperature, group) });
    } else {
        list->addItems({ QStringLiteral("36"), QStringLiteral("37"), QStringLiteral("38"), QStringLiteral("39") });
        // The starting item is "37". A fixed list falls back to it when no item equals the value.
        list->setCurrentIndex(1);
        patients::prefillFromPatient(&window, { patients::patientValue(list, Quantity::Temperature) });
    }
    window.show();
    QCOMPARE(list->currentText(), shown);
    // The text of the item at the current index equals the shown text only when the shown text
    // really is an item, not free edit text.
    QCOMPARE(list->itemText(list->currentIndex()) == shown, anItem);
}

// The mark inside a field that shows the patient's value as it was written: shown then, and
// not for a starting text, a value the user typed over or no patient.
void TestPatientPrefill::markShowsWhatCameFromThePatient_data()
{
    // One row for each kind of control that can carry the mark: a line edit, an editable list, a
    // fixed list and a pair of radio buttons.
    QTest::addColumn<QString>("kind");
    QTest::newRow("text box") << "edit";
    QTest::newRow("editable list") << "editable";
    QTest::newRow("fixed list") << "fixed";
    QTest::newRow("sex buttons") << "buttons";
}

void TestPatientPrefill::markShowsWhatCameFromThePatient()
{
    QFETCH(QString, kind);

    testing::PrefillPatients patients;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    // field is the control whose mark the test checks; for the buttons kind it is the man's
    // button.
    QWidget *field = nullptr;
    // Left null for every kind except buttons; later branches test it to run the checks that only
    // two buttons need.
    QAbstractButton *female = nullptr;
    if (kind == u"edit") {
        field = new QLineEdit;
        patients::prefillFromPatient(&window, { patients::patientValue(field, Quantity::Mass) });
    } else if (kind == u"buttons") {
        field = new QRadioButton(QStringLiteral("мужской"));
        female = new QRadioButton(QStringLiteral("женский"));
        layout->addWidget(female);
        // With two radio buttons, ИБ-1 checks and marks the first button, the man's.
        patients::prefillFromPatient(&window, { patients::patientSex(static_cast<QRadioButton *>(field), female) });
    } else {
        auto *list = new QComboBox;
        list->setEditable(kind == u"editable");
        list->addItems({ QStringLiteral("женский"), QStringLiteral("мужской") });
        field = list;
        // The list form of patientSex takes the item texts to select for a man and for a woman.
        patients::prefillFromPatient(
            &window, { patients::patientSex(list, QStringLiteral("мужской"), QStringLiteral("женский")) });
    }
    // Adding the field to the window's layout makes the window its parent, so it is shown and
    // freed with the window.
    layout->addWidget(field);
    window.show();
    // No patient is current yet, so no control carries the mark.
    QVERIFY(!patients::showsPrefillMark(field));

    QVERIFY(patients.choose(QStringLiteral("ИБ-1")));
    // The window is already shown, so choosing a patient marks the field at once.
    QVERIFY(patients::showsPrefillMark(field));
    if (female) {
        // The woman's button carries the mark for a woman.
        QVERIFY(!patients::showsPrefillMark(female));
        // ИБ-2 moves the mark from the man's button to the woman's.
        QVERIFY(patients.choose(QStringLiteral("ИБ-2")));
        QVERIFY(!patients::showsPrefillMark(field));
        QVERIFY(patients::showsPrefillMark(female));
        // ИБ-1 is chosen again so that the steps below start from a marked man's button for every
        // kind.
        QVERIFY(patients.choose(QStringLiteral("ИБ-1")));
    }
    // A patient without the value: the field is back at its starting text, unmarked.
    QVERIFY(patients.choose(QStringLiteral("ИБ-3")));
    // Reaching the starting text removes the mark.
    QVERIFY(!patients::showsPrefillMark(field));
    QVERIFY(patients.choose(QStringLiteral("ИБ-1")));
    QVERIFY(patients::showsPrefillMark(field));

    // A value the user typed over the patient's is the user's own.
    if (auto *edit = qobject_cast<QLineEdit *>(field)) {
        // Typing "1" appends to the prefilled text, so the field no longer shows the patient's
        // value as written.
        QTest::keyClicks(edit, QStringLiteral("1"));
    } else if (auto *list = qobject_cast<QComboBox *>(field)) {
        // setCurrentIndex changes the list but emits no activated signal. The test emits
        // activated(0) itself, as a user's pick would, so the change counts as the user's.
        list->setCurrentIndex(0);
        emit list->activated(0);
    } else {
        // Checking the woman's button against ИБ-1, a man, is the user's own choice.
        QTest::mouseClick(female, Qt::LeftButton);
    }
    QVERIFY(!patients::showsPrefillMark(field));
    // Neither button keeps the mark once the user has made the choice.
    if (female)
        QVERIFY(!patients::showsPrefillMark(female));
}

void TestPatientPrefill::tooltipSaysWhereFrom()
{
    testing::PrefillPatients patients;
    QWidget window;
    auto *mass = new QLineEdit(&window);
    // The field's own tooltip stays as the first line, and the prefill appends its note on a new
    // line below it.
    mass->setToolTip(QStringLiteral("Масса тела, кг"));
    auto *male = new QRadioButton(QStringLiteral("М"), &window);
    auto *female = new QRadioButton(QStringLiteral("Ж"), &window);
    patients::prefillFromPatient(
        &window, { patients::patientValue(mass, Quantity::Mass), patients::patientSex(male, female) });

    QVERIFY(patients.choose(QStringLiteral("ИБ-1")));
    window.show();
    QCOMPARE(mass->toolTip(),
        QStringLiteral("Масса тела, кг\nИз данных пациента ИБ-1 Иванов Иван (введено %1).").arg(enteredAt()));
    // The sex note carries no entry time, and both buttons get the same text.
    QCOMPARE(male->toolTip(), QStringLiteral("Из данных пациента ИБ-1 Иванов Иван."));
    QCOMPARE(female->toolTip(), male->toolTip());

    // Typing "0" turns "70,5" into "70,50". That is the same number, so no mismatch is noted, yet
    // the tooltip falls back to the field's own text.
    QTest::keyClicks(mass, QStringLiteral("0"));
    QCOMPARE(mass->text(), QStringLiteral("70,50"));
    QCOMPARE(mass->toolTip(), QStringLiteral("Масса тела, кг"));
    QTest::keyClick(mass, Qt::Key_Backspace);
    QTest::keyClick(mass, Qt::Key_Backspace);
    // Two backspaces leave "70,", and typing "4" makes "70,4". That differs from the patient's
    // 70,5, so the tooltip names the stored value.
    QTest::keyClicks(mass, QStringLiteral("4"));
    QCOMPARE(mass->toolTip(),
        QStringLiteral("Масса тела, кг\nНе совпадает с данными пациента ИБ-1 Иванов Иван: 70,5 (введено %1).")
            .arg(enteredAt()));
    QTest::mouseClick(female, Qt::LeftButton);
    // The mismatch note for sex lands on the man's button, the one that matches the patient.
    QCOMPARE(male->toolTip(), QStringLiteral("Не совпадает с данными пациента ИБ-1 Иванов Иван: мужской."));

    // Releasing the current patient strips every prefill note. What the user typed or checked
    // stays as it is.
    patients.release();
    QCOMPARE(mass->toolTip(), QStringLiteral("Масса тела, кг"));
    QCOMPARE(male->toolTip(), QString());
    QCOMPARE(mass->text(), QStringLiteral("70,4"));
    QVERIFY(female->isChecked());
}

void TestPatientPrefill::emptiedByTheUserStaysEmpty()
{
    testing::PrefillPatients patients;
    QVERIFY(patients.choose(QStringLiteral("ИБ-1")));
    QWidget window;
    auto *mass = new QLineEdit(&window);
    patients::prefillFromPatient(&window, { patients::patientValue(mass, Quantity::Mass) });
    window.show();
    QCOMPARE(mass->text(), QStringLiteral("70,5"));
    // Ctrl+A then Delete empties the field by keyboard, which counts as the user's own edit.
    QTest::keyClick(mass, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(mass, Qt::Key_Delete);
    QVERIFY(patients.choose(QStringLiteral("ИБ-2")));
    // The next patient does not fill a field the user emptied.
    QCOMPARE(mass->text(), QString());
}

// A window's reset writes the starting texts back: the next patient fills them again.
void TestPatientPrefill::resetByTheWindowIsOpenAgain()
{
    testing::PrefillPatients patients;
    QWidget window;
    auto *mass = new QLineEdit(&window);
    patients::prefillFromPatient(&window, { patients::patientValue(mass, Quantity::Mass) });
    window.show();
    // Text typed before any patient is chosen belongs to the user, so choosing ИБ-1 leaves "80" in
    // place.
    QTest::keyClicks(mass, QStringLiteral("80"));
    QVERIFY(patients.choose(QStringLiteral("ИБ-1")));
    QCOMPARE(mass->text(), QStringLiteral("80"));
    // clear() is a change made in code rather than by keys, which here counts as the window's
    // reset; ИБ-2's mass 62 then fills the field.
    mass->clear();
    QVERIFY(patients.choose(QStringLiteral("ИБ-2")));
    QCOMPARE(mass->text(), QStringLiteral("62"));
}

// The patient window saves a new mass and makes the patient current again.
void TestPatientPrefill::newValueOfTheSamePatient()
{
    testing::PrefillPatients patients;
    QVERIFY(patients.choose(QStringLiteral("ИБ-1")));
    QWidget window;
    auto *mass = new QLineEdit(&window);
    patients::prefillFromPatient(&window, { patients::patientValue(mass, Quantity::Mass) });
    window.show();
    // Changes the record through the store behind the session itself, not through a second store.
    patients::PatientStore &store = patients.session().store();
    std::optional<patients::Patient> patient = store.find(QStringLiteral("ИБ-1"));
    QVERIFY(patient);
    patients::PatientData data = patient->data();
    data.value(Quantity::Mass) = 69.8;
    // update locates the record by its key, not by the case number.
    QVERIFY(store.update(patient->key(), data));
    // Choosing the same number again makes the field take the mass that was just saved.
    QVERIFY(patients.choose(QStringLiteral("ИБ-1")));
    QCOMPARE(mass->text(), QStringLiteral("69,8"));
}

void TestPatientPrefill::hiddenWindowFollowsWhenShown()
{
    testing::PrefillPatients patients;
    QVERIFY(patients.choose(QStringLiteral("ИБ-1")));
    QWidget window;
    auto *name = new QLineEdit(&window);
    patients::prefillFromPatient(&window, { patients::patientName(name) });
    window.show();
    QCOMPARE(name->text(), QStringLiteral("Иванов Иван"));
    // A hidden window does not take the new patient's values.
    window.hide();
    QVERIFY(patients.choose(QStringLiteral("ИБ-2")));
    QCOMPARE(name->text(), QStringLiteral("Иванов Иван"));
    // Showing the window again brings it up to the current patient.
    window.show();
    QCOMPARE(name->text(), QStringLiteral("Петрова Анна"));
}

void TestPatientPrefill::patientGoneElsewhereFillsNothing_data()
{
    // The row flag picks one of the two ways the chosen record can vanish from under ИБ-1.
    QTest::addColumn<bool>("renumbered"); // else erased and the number entered again
    QTest::newRow("erased, the number entered again") << false;
    QTest::newRow("renumbered") << true;
}

// Another program erased the current patient (and entered another under the number) or gave
// them another number: the window is told so and takes nothing of either.
void TestPatientPrefill::patientGoneElsewhereFillsNothing()
{
    QFETCH(bool, renumbered);
    testing::PrefillPatients patients;
    QVERIFY(patients.choose(QStringLiteral("ИБ-1")));
    QWidget window;
    auto *name = new QLineEdit(&window);
    patients::prefillFromPatient(&window, { patients::patientName(name) });
    {
        // A second store on the same file plays the other program. The block closes it before the
        // window is shown.
        patients::PatientStore other(patients.session().store().file());
        // held keeps the key of the record the session chose, which the changes below are made
        // against.
        const patients::Patient held = *other.find(QStringLiteral("ИБ-1"));
        if (renumbered) {
            patients::PatientData data = held.data();
            // Renumbering keeps the record but moves it to ИБ-1а.
            data.caseNumber = QStringLiteral("ИБ-1а");
            QVERIFY(other.update(held.key(), data));
        } else {
            QVERIFY(other.erase(held.key()));
            patients::PatientData data;
            data.caseNumber = QStringLiteral("ИБ-1");
            data.name = QStringLiteral("Другой Пациент");
            // The new record has the old number under a new key, so a match on the number alone
            // must not fill the window.
            QVERIFY(other.add(data));
        }
    }
    QStringList told;
    // Not single-shot: the timer runs every time the event loop is idle and answers every modal
    // message box, so told counts all of them.
    QTimer answering;
    connect(&answering, &QTimer::timeout, this, [&told] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            told << box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    answering.start(0);
    window.show();
    // QTRY_COMPARE lets the event loop run until exactly one message has been answered.
    QTRY_COMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(QStringLiteral("больше нет в картотеке")), qPrintable(told.first()));
    QCOMPARE(name->text(), QString());
    // After the message the session has no current patient, and its id reads 0.
    QCOMPARE(patients.session().currentId(), 0);
}

void TestPatientPrefill::typedValueLeavesThePatient()
{
    testing::PrefillPatients patients;
    QVERIFY(patients.choose(QStringLiteral("ИБ-1")));
    QWidget window;
    auto *mass = new QLineEdit(&window);
    patients::prefillFromPatient(&window, { patients::patientValue(mass, Quantity::Mass) });
    window.show();
    QTest::keyClick(mass, Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A then "90" replaces the prefilled 70,5 with the user's own value.
    QTest::keyClicks(mass, QStringLiteral("90"));
    QVERIFY(patients.choose(QStringLiteral("ИБ-2")));
    const std::optional<patients::Patient> patient = patients.session().store().find(QStringLiteral("ИБ-1"));
    QVERIFY(patient && patient->value(Quantity::Mass));
    // Choosing another patient wrote nothing back: ИБ-1's stored mass is still 70.5.
    QCOMPARE(patient->value(Quantity::Mass)->value, 70.5);
}

// Figures computed from a starting text are stale while the field shows a patient's value and
// current again when it shows the starting text; a prefill before any computation marks
// nothing.
void TestPatientPrefill::staleFiguresFollowTheInputs()
{
    testing::PrefillPatients patients;
    QWidget window;
    // "37" is the field's starting text.
    auto *temperature = new QLineEdit(QStringLiteral("37"), &window);
    auto *figure = new QLabel(&window);
    patients::prefillFromPatient(&window, { patients::patientValue(temperature, Quantity::Temperature) });
    desktop::StaleFigures stale;
    window.show();

    QVERIFY(patients.choose(QStringLiteral("ИБ-1")));
    QCOMPARE(temperature->text(), QStringLiteral("38"));
    // No figure has been computed yet, so the prefill marks nothing as stale.
    QVERIFY(!desktop::StaleFigures::isStale(figure));
    // Releasing the patient puts "37" back before the computation below.
    patients.release();

    figure->setText(QStringLiteral("1500"));
    // computed records that the figure came from the temperature's current text, "37".
    stale.computed({ temperature }, { figure });
    QVERIFY(patients.choose(QStringLiteral("ИБ-1")));
    // ИБ-1 writes 38 over the 37 the figure came from, so the figure is stale.
    QVERIFY(desktop::StaleFigures::isStale(figure));
    patients.release();
    QCOMPARE(temperature->text(), QStringLiteral("37"));
    // Releasing writes the starting text back, and the figure matches its inputs again.
    QVERIFY(!desktop::StaleFigures::isStale(figure));
}

// An editable sex list that starts with the man's item as its text (its first item being the
// woman's) shows ИБ-1's sex already: figures computed from it stay current.
void TestPatientPrefill::listShowingTheItemStaysCurrent()
{
    testing::PrefillPatients patients;
    QWidget window;
    auto *sex = new QComboBox(&window);
    sex->setEditable(true);
    sex->addItems({ QStringLiteral("женский"), QStringLiteral("мужской") });
    // The edit text equals the man's item while the current index is still 0, the woman's item.
    sex->setEditText(QStringLiteral("мужской"));
    auto *figure = new QLabel(QStringLiteral("5250"), &window);
    patients::prefillFromPatient(
        &window, { patients::patientSex(sex, QStringLiteral("мужской"), QStringLiteral("женский")) });
    desktop::StaleFigures stale;
    // The figure is recorded before any patient is chosen, against the text "мужской".
    stale.computed({ sex }, { figure });
    window.show();

    QVERIFY(patients.choose(QStringLiteral("ИБ-1")));
    QCOMPARE(sex->currentText(), QStringLiteral("мужской"));
    QCOMPARE(sex->toolTip(), QStringLiteral("Из данных пациента ИБ-1 Иванов Иван."));
    // ИБ-1 is a man, so the text does not change; the figure stays current even though the tooltip
    // credits the patient.
    QVERIFY(!desktop::StaleFigures::isStale(figure));
    QVERIFY(patients.choose(QStringLiteral("ИБ-2")));
    QCOMPARE(sex->currentText(), QStringLiteral("женский"));
    // ИБ-2 is a woman, and the new text makes the figure stale.
    QVERIFY(desktop::StaleFigures::isStale(figure));
}

// Another program on this computer saves a new haemoglobin while the window is open: the field
// that still shows the patient's value takes the new one, its tooltip the new time, and the
// figure computed from the old value is stale; the field the user typed into keeps its text.
void TestPatientPrefill::valueSavedByAnotherProgramReachesTheOpenWindow()
{
    testing::PrefillPatients patients;
    QVERIFY(patients.choose(QStringLiteral("ИБ-2")));
    QWidget window;
    auto *haemoglobin = new QLineEdit(&window);
    auto *mass = new QLineEdit(&window);
    auto *figure = new QLabel(QStringLiteral("1500"), &window);
    patients::prefillFromPatient(&window,
        { patients::patientValue(haemoglobin, Quantity::Haemoglobin), patients::patientValue(mass, Quantity::Mass) });
    desktop::StaleFigures stale;
    window.show();
    // ИБ-2's stored haemoglobin fills the first field.
    QCOMPARE(haemoglobin->text(), QStringLiteral("98"));
    // Typing "0" after ИБ-2's mass of 62 gives "620", a value that is now the user's own.
    QTest::keyClicks(mass, QStringLiteral("0"));
    stale.computed({ haemoglobin, mass }, { figure });

    patients::PatientStore otherProgram(patients.storeFile());
    // A fixed clock sets the save time the other store writes, so the new time can be looked for
    // in the tooltip.
    otherProgram.setClock([] { return QDateTime(QDate(2026, 12, 14), QTime(9, 15), Qt::UTC); });
    std::optional<patients::Patient> patient = otherProgram.find(QStringLiteral("ИБ-2"));
    QVERIFY(patient);
    patients::PatientData data = patient->data();
    data.value(Quantity::Haemoglobin) = 92;
    data.value(Quantity::Mass) = 61;
    QVERIFY(otherProgram.update(patient->key(), data));

    // Nothing here calls the session: the test waits up to 1000 ms for the change in the file to
    // reach the window.
    QTRY_COMPARE_WITH_TIMEOUT(haemoglobin->text(), QStringLiteral("92"), 1000);
    QVERIFY(haemoglobin->toolTip().contains(
        QLocale().toString(QDateTime(QDate(2026, 12, 14), QTime(9, 15), Qt::UTC).toLocalTime(), QLocale::ShortFormat)));
    // The mass field keeps the user's "620" rather than the 61 saved elsewhere.
    QCOMPARE(mass->text(), QStringLiteral("620"));
    // The figure came from haemoglobin 98, and that value has now changed.
    QVERIFY(desktop::StaleFigures::isStale(figure));
}

// QTEST_MAIN creates the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestPatientPrefill)
#include "test_patient_prefill.moc"
