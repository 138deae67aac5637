// The patient window as a user works it: entering, refusing, choosing, discharging and erasing
// patients, the title of a window that follows the current patient, and a store it cannot use.

#include "patients/patient_session.h"
#include "patients/windows/patient_ranges.h"
#include "patients/windows/patient_window.h"
#include "testing/named_control.h"
#include "testing/temporary_patients.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <map>

using patients::PatientData;
using patients::PatientSession;
using patients::PatientWindow;
using patients::Quantity;

// init() gives every test, and every data row, a new temporary store, and cleanup() drops it, so
// no save carries over into the next run.
class TestPatientWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void save_data();
    void save();
    void currentPatientShown();
    void numbersUnderRegionalSettings_data();
    void numbersUnderRegionalSettings();
    void implausibleValuesMarked_data();
    void implausibleValuesMarked();
    void chooseFromList();
    void listFollowsAnotherProgram();
    void savedOverAChangeElsewhere_data();
    void savedOverAChangeElsewhere();
    void dischargeAndErase();
    void unusableStore();
    void damagedStoreToldOnce();

private:
    // Clicks BUTTON; a message box it brings is answered with ANSWER and its text kept.
    QString clickAnswering(QPushButton *button, QMessageBox::StandardButton answer = QMessageBox::Ok);

    // Forwards to the temporary store's session, so it is valid only between init() and cleanup().
    PatientSession &session() { return m_patients->session(); }

    // Owns the temporary patients for one test run; reset in cleanup().
    std::unique_ptr<testing::TemporaryPatients> m_patients;
};

// The timer starts before the click. If the click opens a modal box, its event loop fires the
// zero-interval timer, which reads the box and answers it.
QString TestPatientWindow::clickAnswering(QPushButton *button, QMessageBox::StandardButton answer)
{
    QString text;
    // Dies with this call when no box came, so that it answers no later one.
    QTimer answering;
    answering.setSingleShot(true);
    // text is captured by reference, so the answer survives the lambda; it stays empty when no box
    // was active.
    connect(&answering, &QTimer::timeout, this, [&text, answer] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            text = box->text();
            box->button(answer)->click();
        }
    });
    answering.start(0);
    QTest::mouseClick(button, Qt::LeftButton);
    return text;
}

// ИБ-1 has a name and a mass of 70.5. ИБ-2 has only a name.
void TestPatientWindow::init()
{
    m_patients = std::make_unique<testing::TemporaryPatients>();
    PatientData known;
    known.caseNumber = QStringLiteral("ИБ-1");
    known.name = QStringLiteral("Иванов");
    known.value(Quantity::Mass) = 70.5;
    QVERIFY(m_patients->add(known));
    // Resetting known to empty keeps ИБ-1's mass from being saved with ИБ-2.
    known = PatientData();
    known.caseNumber = QStringLiteral("ИБ-2");
    known.name = QStringLiteral("Петрова");
    QVERIFY(m_patients->add(known));
}

void TestPatientWindow::cleanup()
{
    m_patients.reset();
}

void TestPatientWindow::save_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("mass");
    // An empty message means the row expects the save to go through without any box.
    QTest::addColumn<QString>("message"); // part of the message; empty: saved
    QTest::newRow("new patient, mass with a comma") << "ИБ-3"
                                                    << "82,5" << QString();
    QTest::newRow("mass no number") << "ИБ-3"
                                    << "восемьдесят"
                                    << "не число";
    // A mass of 0 is refused.
    QTest::newRow("mass zero") << "ИБ-3"
                               << "0"
                               << "нулевым";
    // ИБ-2 is already in the store from init(), so this number is taken.
    QTest::newRow("number taken") << "ИБ-2"
                                  << "80"
                                  << "уже есть";
    QTest::newRow("no number") << ""
                               << "80"
                               << "номер истории болезни";
}

void TestPatientWindow::save()
{
    QFETCH(QString, number);
    QFETCH(QString, mass);
    QFETCH(QString, message);
    QWidget main;
    main.setWindowTitle(QStringLiteral("Окно"));
    // Makes main's title follow the current patient; a successful save turns "Окно" into "Окно —
    // ИБ-3 Сидоров".
    patients::followCurrentPatient(&main);

    // Made without a parent: after a successful save it is expected to close and destroy itself,
    // while a refused save leaves the delete to the test.
    auto *window = new PatientWindow(session());
    window->show();
    testing::control<QLineEdit>(window, "caseNumber")->setText(number);
    testing::control<QLineEdit>(window, "patientName")->setText(QStringLiteral("Сидоров"));
    QTest::mouseClick(testing::control<QRadioButton>(window, "sexMale"), Qt::LeftButton);
    testing::control<QLineEdit>(window, "mass")->setText(mass);
    // The QPointer becomes null once the window is destroyed, and the success path checks exactly
    // that.
    QPointer<PatientWindow> alive(window);
    const QString shown = clickAnswering(testing::control<QPushButton>(window, "patientSave"));
    if (!message.isEmpty()) {
        QVERIFY2(shown.contains(message), qPrintable(shown));
        QVERIFY(alive && alive->isVisible());
        // A refused save adds nothing, so the store still holds the two patients from init().
        QCOMPARE(session().store().list().size(), 2);
        QCOMPARE(main.windowTitle(), QStringLiteral("Окно"));
        delete window;
        return;
    }
    QCOMPARE(shown, QString());
    // QTRY_VERIFY lets pending events run until the window is gone.
    QTRY_VERIFY(!alive);
    const auto saved = session().store().find(number);
    QVERIFY(saved);
    QCOMPARE(saved->sex, patients::Sex::Male);
    // The text "82,5" is stored as 82.5.
    QCOMPARE(saved->value(Quantity::Mass)->value, 82.5);
    QCOMPARE(session().currentNumber(), number);
    QCOMPARE(main.windowTitle(), QStringLiteral("Окно — ИБ-3 Сидоров"));
}

void TestPatientWindow::currentPatientShown()
{
    QVERIFY(session().choose(QStringLiteral("ИБ-1")));
    // Built after the choice and never shown: the window fills its fields from the current patient
    // on construction.
    PatientWindow window(session());
    QCOMPARE(testing::control<QLineEdit>(&window, "caseNumber")->text(), QStringLiteral("ИБ-1"));
    QCOMPARE(testing::control<QLineEdit>(&window, "patientName")->text(), QStringLiteral("Иванов"));
    // The expected text comes from the default locale, so the check holds under any regional
    // settings.
    QCOMPARE(testing::control<QLineEdit>(&window, "mass")->text(), QLocale().toString(70.5));
    QCOMPARE(testing::control<QLineEdit>(&window, "height")->text(), QString());
    QVERIFY(!testing::control<QRadioButton>(&window, "sexMale")->isChecked());
    // ИБ-1 has no stored sex, so neither button is checked.
    QVERIFY(!testing::control<QRadioButton>(&window, "sexFemale")->isChecked());
    const QList<QListWidgetItem *> selected = testing::control<QListWidget>(&window, "patientList")->selectedItems();
    QCOMPARE(selected.size(), 1);
    // A list row is the case number, two spaces, then the name.
    QCOMPARE(selected.first()->text(), QStringLiteral("ИБ-1  Иванов"));

    // Edited and saved: the new mass is the latest, the earlier one kept.
    testing::control<QLineEdit>(&window, "mass")->setText(QLocale().toString(71.0));
    QCOMPARE(clickAnswering(testing::control<QPushButton>(&window, "patientSave")), QString());
    const auto patient = session().store().find(QStringLiteral("ИБ-1"));
    QCOMPARE(patient->value(Quantity::Mass)->value, 71.0);
    // The history holds both masses, 70.5 and 71.
    QCOMPARE(session().store().history(patient->id, Quantity::Mass).size(), 2);
}

void TestPatientWindow::numbersUnderRegionalSettings_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shownBack");

    for (const char *settings : { "ru_RU", "C" }) {
        // The C locale writes a full stop and ru_RU a comma; for both, a comma and a full stop are
        // each accepted as input.
        const QString shown = QLatin1String(settings) == QLatin1String("C") ? "38.4" : "38,4";
        QTest::addRow("%s, a comma", settings) << settings << "38,4" << shown;
        QTest::addRow("%s, a full stop", settings) << settings << "38.4" << shown;
        QTest::addRow("%s, a whole number", settings) << settings << "38"
                                                      << "38";
    }
}

// A comma or a full stop is the decimal point whatever the system's settings, as in every
// calculator; the window writes the number back as the settings write it.
void TestPatientWindow::numbersUnderRegionalSettings()
{
    QFETCH(QString, settings);
    QFETCH(QString, typed);
    QFETCH(QString, shownBack);

    // The settings as they were come back however the test ends.
    const struct Settings {
        QLocale before;
        // The destructor of this local runs even when a failed QCOMPARE returns from the test
        // early.
        ~Settings() { QLocale::setDefault(before); }
    } restore;
    // The default locale becomes the row's, for example "C".
    QLocale::setDefault(QLocale(settings));
    {
        // The inner scope destroys the window before the store is read and a new window is opened.
        PatientWindow window(session());
        testing::control<QLineEdit>(&window, "caseNumber")->setText(QStringLiteral("ИБ-7"));
        testing::control<QLineEdit>(&window, "temperature")->setText(typed);
        // Neither separator brings up an implausibility hint.
        QCOMPARE(desktop::shownHint(testing::control<QLineEdit>(&window, "temperature")), QString());
        QCOMPARE(clickAnswering(testing::control<QPushButton>(&window, "patientSave")), QString());
    }
    const auto saved = session().store().find(QStringLiteral("ИБ-7"));
    QVERIFY(saved);
    // The comma is swapped for a full stop and the text parsed in the C locale: "38,4" becomes
    // "38.4", which is 38.4.
    QCOMPARE(saved->value(Quantity::Temperature)->value, QLocale::c().toDouble(typed.replace(u',', u'.')));
    QVERIFY(session().choose(QStringLiteral("ИБ-7")));
    {
        // A new window reads the saved value back and writes it in the row's settings.
        PatientWindow window(session());
        QCOMPARE(testing::control<QLineEdit>(&window, "temperature")->text(), shownBack);
    }
}

void TestPatientWindow::implausibleValuesMarked_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("marked");
    // Each row gives a field, the text typed into it, and whether the field should show the
    // implausibility hint.
    QTest::newRow("mass 70,5") << "mass"
                               << "70,5" << false;
    QTest::newRow("mass 700 for 70,0") << "mass"
                                       << "700" << true;
    // "250.5" is read as a number despite the full stop, and that number is outside the range.
    QTest::newRow("mass with a point") << "mass"
                                       << "250.5" << true;
    QTest::newRow("mass empty") << "mass" << QString() << false;
    // An empty field and text that is not a number both give no hint.
    QTest::newRow("mass no number") << "mass"
                                    << "много" << false;
    QTest::newRow("age of a child") << "age"
                                    << "5" << true;
    QTest::newRow("height in metres") << "height"
                                      << "1,75" << true;
    QTest::newRow("temperature 36,6") << "temperature"
                                      << "36,6" << false;
    QTest::newRow("temperature 46") << "temperature"
                                    << "46" << true;
    QTest::newRow("haemoglobin in g/dl") << "haemoglobin"
                                         << "12" << true;
    QTest::newRow("haematocrit as a fraction") << "haematocrit"
                                               << "0,4" << true;
    QTest::newRow("sodium 100") << "sodium"
                                << "100" << true;
    QTest::newRow("heart rate 300") << "heartRate"
                                    << "300" << true;
    QTest::newRow("systolic 120") << "systolic"
                                  << "120" << false;
    // 20 is the lowest allowed diastolic value, so the bound itself is not marked.
    QTest::newRow("diastolic at its lowest bound") << "diastolic"
                                                   << "20" << false;
}

// The sign and its hint are those of the programs' windows for the same quantity.
void TestPatientWindow::implausibleValuesMarked()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, marked);
    PatientWindow window(session());
    window.show();
    auto *edit = testing::control<QLineEdit>(&window, qPrintable(field));
    edit->setText(text);
    const QString hint = desktop::shownHint(edit);
    if (!marked) {
        QCOMPARE(hint, QString());
        return;
    }
    // Only fields with marked rows are listed. Unmarked rows such as systolic return before this
    // point, so ranges.at never meets a missing key.
    const std::map<QString, desktop::PlausibleRange> ranges {
        { "mass", patients::patient_ranges::bodyMass },
        { "age", patients::patient_ranges::age },
        { "height", patients::patient_ranges::height },
        { "temperature", patients::patient_ranges::bodyTemperature },
        { "haemoglobin", patients::patient_ranges::haemoglobin },
        { "haematocrit", patients::patient_ranges::haematocrit },
        { "sodium", patients::patient_ranges::plasmaSodium },
        { "heartRate", patients::patient_ranges::heartRate },
    };
    // The hint must be word for word the one the shared range produces.
    QCOMPARE(hint, desktop::plausibilityHintText(ranges.at(field)));
}

void TestPatientWindow::chooseFromList()
{
    PatientWindow window(session());
    window.show();
    auto *list = testing::control<QListWidget>(&window, "patientList");
    QCOMPARE(list->count(), 2);
    // ИБ-2 comes first in the unfiltered list.
    QCOMPARE(list->item(0)->text(), QStringLiteral("ИБ-2  Петрова"));
    testing::control<QLineEdit>(&window, "patientSearch")->setText(QStringLiteral("иван"));
    // The lower-case search "иван" matches "Иванов", leaving one row.
    QCOMPARE(list->count(), 1);
    list->setCurrentRow(0);
    // Setting the row only selects it; the click on its centre in the viewport is what makes the
    // patient current.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QCOMPARE(session().currentNumber(), QStringLiteral("ИБ-1"));
    QCOMPARE(testing::control<QLineEdit>(&window, "patientName")->text(), QStringLiteral("Иванов"));
}

// A patient another program enters shows in the open list, and the patient chosen stays
// selected.
void TestPatientWindow::listFollowsAnotherProgram()
{
    PatientWindow window(session());
    window.show();
    auto *list = testing::control<QListWidget>(&window, "patientList");
    list->setCurrentRow(1);
    // Row 1 is ИБ-1, and the click makes ИБ-1 current.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QCOMPARE(session().currentNumber(), QStringLiteral("ИБ-1"));

    // A second store on the same file plays another program.
    patients::PatientStore otherProgram(m_patients->storeFile());
    PatientData entered;
    entered.caseNumber = QStringLiteral("ИБ-3");
    entered.name = QStringLiteral("Сидоров");
    QVERIFY(otherProgram.add(entered));

    // Waits up to 1000 ms for the open list to take in the new patient; ИБ-3 then sorts to the
    // top.
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), 3, 1000);
    QCOMPARE(list->item(0)->text(), QStringLiteral("ИБ-3  Сидоров"));
    QCOMPARE(list->selectedItems().size(), 1);
    // The refreshed list keeps ИБ-1 as its single selected row.
    QCOMPARE(list->selectedItems().constFirst()->text(), QStringLiteral("ИБ-1  Иванов"));
}

void TestPatientWindow::savedOverAChangeElsewhere_data()
{
    QTest::addColumn<QString>("field"); // the field the user changes in the window
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name"); // saved then
    QTest::addColumn<double>("mass"); // 0: none
    QTest::addColumn<double>("haemoglobin");

    // Another program saves ИБ-1 with a haemoglobin of 92 and a mass of 69 while the window
    // shows Иванов, 70,5 kg and no haemoglobin.
    QTest::newRow("the name changed here: the values saved elsewhere kept") << "patientName"
                                                                            << "Иванов И. И."
                                                                            << "Иванов И. И." << 69.0 << 92.0;
    // The mass typed in the window, 71, beats the 69 saved elsewhere, while haemoglobin 92 is
    // kept.
    QTest::newRow("the mass typed here wins") << "mass" << QLocale().toString(71.0) << "Иванов" << 71.0 << 92.0;
    // Emptying the mass removes it from the record, and the row records that as 0.
    QTest::newRow("the mass emptied here: removed") << "mass"
                                                    << ""
                                                    << "Иванов" << 0.0 << 92.0;
}

// A field the user left as shown never writes the old text over what another program saved
// meanwhile; what the user changed is saved.
void TestPatientWindow::savedOverAChangeElsewhere()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(double, mass);
    QFETCH(double, haemoglobin);
    QVERIFY(session().choose(QStringLiteral("ИБ-1")));
    PatientWindow window(session());
    window.show();

    patients::PatientStore otherProgram(m_patients->storeFile());
    std::optional<patients::Patient> patient = otherProgram.find(QStringLiteral("ИБ-1"));
    QVERIFY(patient);
    PatientData data = patient->data();
    // Saved after the window has shown 70,5 kg and no haemoglobin.
    data.value(Quantity::Mass) = 69;
    data.value(Quantity::Haemoglobin) = 92;
    QVERIFY(otherProgram.update(patient->key(), data));

    // The row's field name is the control's object name.
    testing::control<QLineEdit>(&window, field.toLatin1().constData())->setText(typed);
    QCOMPARE(clickAnswering(testing::control<QPushButton>(&window, "patientSave")), QString());
    patient = session().store().find(QStringLiteral("ИБ-1"));
    QVERIFY(patient);
    QCOMPARE(patient->name, name);
    // A missing value is compared as 0, the row's way of writing "none".
    QCOMPARE(patient->value(Quantity::Mass) ? patient->value(Quantity::Mass)->value : 0.0, mass);
    QCOMPARE(patient->value(Quantity::Haemoglobin) ? patient->value(Quantity::Haemoglobin)->value : 0.0, haemoglobin);
}

void TestPatientWindow::dischargeAndErase()
{
    QVERIFY(session().choose(QStringLiteral("ИБ-1")));
    PatientWindow window(session());
    window.show();
    auto *list = testing::control<QListWidget>(&window, "patientList");

    // Discharge asks nothing. It clears the current patient, and the default list leaves out
    // discharged patients, dropping from two rows to one.
    QCOMPARE(clickAnswering(testing::control<QPushButton>(&window, "patientDischarge")), QString());
    QCOMPARE(session().currentNumber(), QString());
    QCOMPARE(list->count(), 1);
    testing::control<QCheckBox>(&window, "patientsDischarged")->setChecked(true);
    // Ticking the box brings the discharged patient back into the list.
    QCOMPARE(list->count(), 2);

    QVERIFY(session().choose(QStringLiteral("ИБ-2")));
    PatientWindow second(session());
    second.show();
    // Answering No keeps the record; the question names the patient.
    const QString asked = clickAnswering(testing::control<QPushButton>(&second, "patientErase"), QMessageBox::No);
    QVERIFY2(asked.contains(QStringLiteral("ИБ-2")), qPrintable(asked));
    QVERIFY(session().store().find(QStringLiteral("ИБ-2")));
    clickAnswering(testing::control<QPushButton>(&second, "patientErase"), QMessageBox::Yes);
    QVERIFY(!session().store().find(QStringLiteral("ИБ-2")));
    QCOMPARE(session().currentNumber(), QString());
    // After erasing, the session has no current patient and the window's fields are emptied.
    QCOMPARE(testing::control<QLineEdit>(&second, "caseNumber")->text(), QString());
}

void TestPatientWindow::unusableStore()
{
    const QString file = m_patients->filePath(QStringLiteral("newer.sqlite"));
    {
        // A separately named connection writes user_version 99 into a new SQLite file.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("PRAGMA user_version = 99")));
    }
    // The block above has ended, so no handle on the "newer" connection is left when it is
    // removed.
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    PatientSession session(file, false, nullptr);
    PatientWindow window(session);
    window.show();
    auto *problem = testing::control<QLabel>(&window, "patientProblem");
    // The problem label is shown; every input is disabled, and only Cancel stays enabled.
    QVERIFY(problem->isVisible());
    QVERIFY2(problem->text().contains(QStringLiteral("более новой версией")), qPrintable(problem->text()));
    QVERIFY(!testing::control<QLineEdit>(&window, "caseNumber")->isEnabled());
    QVERIFY(!testing::control<QPushButton>(&window, "patientSave")->isEnabled());
    QVERIFY(testing::control<QPushButton>(&window, "patientCancel")->isEnabled());
}

void TestPatientWindow::damagedStoreToldOnce()
{
    const QString file = m_patients->filePath(QStringLiteral("damaged.sqlite"));
    {
        QFile text(file);
        QVERIFY(text.open(QIODevice::WriteOnly));
        // Writes plain text, so the file is not an SQLite database.
        text.write("не база данных");
    }
    QWidget main;
    PatientSession session(file, false, &main);
    // Building the session makes it the one instance() returns, and that is the session open()
    // uses.
    QCOMPARE(PatientSession::instance(), &session);

    QString told;
    QTimer answering;
    answering.setSingleShot(true);
    connect(&answering, &QTimer::timeout, this, [&told] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            told = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    answering.start(0);
    // Opening the window brings one message box, which the timer answers.
    PatientWindow::open(&main);
    QVERIFY2(told.contains(QStringLiteral("отложена")), qPrintable(told));
    auto *window = main.findChild<PatientWindow *>();
    QVERIFY(window && window->isVisible());
    // Unlike the store in unusableStore, this one leaves the inputs enabled.
    QVERIFY(testing::control<QLineEdit>(window, "caseNumber")->isEnabled());

    // Opened again: the same window, and nothing more to tell.
    told.clear();
    answering.start(0);
    // A second open finds the same child window.
    PatientWindow::open(&main);
    // The short wait gives the restarted timer a chance to answer any new box.
    QTest::qWait(10);
    QCOMPARE(told, QString());
    QCOMPARE(main.findChildren<PatientWindow *>().size(), 1);
}

// QTEST_MAIN creates the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestPatientWindow)
#include "test_patient_window.moc"
