// An entry opened again in its window ("Открыть в окне"): the window the program opens gets the
// entry's inputs back, of every kind, computes, and says whether the key figures come out as the
// entry has them; an entry without inputs, another program's or of a window the program does not
// open says so on the journal; an open window with inputs typed asks before they are replaced;
// another program's entry starts that program with the patient and the entry.

#include "desktop/results_copy.h"
#include "desktop/stale_figures.h"
#include "patients/patient_session.h"
#include "patients/patient_store.h"
#include "patients/store_watch.h"
#include "patients/windows/journal_record.h"
#include "patients/windows/journal_reopen.h"
#include "patients/windows/journal_window.h"
#include "patients/windows/patient_prefill.h"
#include "testing/named_control.h"
#include "testing/temporary_patients.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <memory>

using patients::JournalEntry;
using patients::JournalFigure;
using patients::JournalInput;
using patients::Reopening;

namespace
{

// The reopener opens the calculator only for this title; recorded uses it as an entry's default
// window.
const QString title = QStringLiteral("Расчет объема");

// A calculator of a text box, a list, two options and a check box, with one key figure: the
// blood volume, 70 ml per kg (80 for a man), doubled when the box is checked.
class Calculator : public QWidget
{
public:
    Calculator()
    {
        // The object names match the input names in manOf70, so an entry's inputs find these
        // controls.
        setObjectName(QStringLiteral("calc"));
        setWindowTitle(title);
        mass = new QLineEdit(this);
        mass->setObjectName(QStringLiteral("mass"));
        unit = new QComboBox(this);
        unit->setObjectName(QStringLiteral("unit"));
        unit->addItems({ QStringLiteral("кг"), QStringLiteral("г") });
        man = new QRadioButton(QStringLiteral("мужской"), this);
        man->setObjectName(QStringLiteral("man"));
        woman = new QRadioButton(QStringLiteral("женский"), this);
        woman->setObjectName(QStringLiteral("woman"));
        woman->setChecked(true);
        doubled = new QCheckBox(QStringLiteral("вдвое"), this);
        doubled->setObjectName(QStringLiteral("doubled"));
        output = new QLabel(this);
        // Marks the label as the key figure that results are read from and compared against an
        // entry.
        output->setProperty(desktop::keyFigureProperty, true);
        auto *form = new QFormLayout(this);
        form->addRow(QStringLiteral("Масса тела"), mass);
        form->addRow(QStringLiteral("Единица"), unit);
        form->addRow(QStringLiteral("Пол"), man);
        form->addRow(QString(), woman);
        form->addRow(QString(), doubled);
        form->addRow(QStringLiteral("Объем крови, мл"), output);
        desktop::enableResultsCopy(this, [this] { return QList<QWidget *> { output }; });
    }
    void compute()
    {
        // Grams are divided by 1000. A man of 70 kg, doubled: 70 × 80 × 2 = 11200; a woman of 60
        // kg: 60 × 70 = 4200.
        const double kilograms = mass->text().toDouble() / (unit->currentIndex() == 1 ? 1000 : 1);
        output->setText(QString::number(kilograms * (man->isChecked() ? 80 : 70) * (doubled->isChecked() ? 2 : 1)));
    }
    QLineEdit *mass;
    QComboBox *unit;
    QRadioButton *man;
    QRadioButton *woman;
    QCheckBox *doubled;
    QLabel *output;
};

// The inputs of a man of 70 kg, the volume doubled: 11200 ml.
const QList<JournalInput> manOf70 { { QStringLiteral("mass"), QStringLiteral("70") },
    { QStringLiteral("unit"), QStringLiteral("кг") }, { QStringLiteral("man"), QStringLiteral("1") },
    { QStringLiteral("woman"), QStringLiteral("0") }, { QStringLiteral("doubled"), QStringLiteral("1") } };

} // namespace

class TestJournalReopen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void reopening_data();
    void reopening();
    void openWindowWithTypedInputs_data();
    void openWindowWithTypedInputs();
    void fromTheJournalWindow();
    void anotherProgramsEntry_data();
    void anotherProgramsEntry();
    void waitsForTheProgram();
    void entrysInputsKeptOverThePatient();

private:
    // Puts an entry of the calculator on the journal.
    JournalEntry recorded(const std::optional<QList<JournalInput>> &inputs, const QString &figure,
        const QString &program = QCoreApplication::applicationName(), const QString &window = title);
    // Hands the calculator's way of opening again, as a program does at start.
    void giveReopener();
    // Answers every message box that opens with BUTTON, keeping its text.
    void answerBoxes(QMessageBox::StandardButton button = QMessageBox::Ok);

    // A fresh temporary store for each test, with patient ИБ-1 current.
    std::unique_ptr<testing::TemporaryPatients> m_patients;
    // Created by the reopener when needed and reused, so a window that is already open is the one
    // openInWindow fills.
    std::unique_ptr<Calculator> m_calculator;
    // When false, the computing hook does nothing, leaving the output empty for the NotComputed
    // case.
    bool m_computes = true;
    // The text of every message box answered, in order.
    QStringList m_told;
    QTimer m_answering;
};

void TestJournalReopen::init()
{
    m_patients = std::make_unique<testing::TemporaryPatients>();
    // ИБ-1 is the number anotherProgramsEntry expects after "--patient".
    QVERIFY(m_patients->addAndChoose(QStringLiteral("ИБ-1")));
    m_computes = true;
    m_told.clear();
    // Reinstalled for each test because cleanup clears it and some tests set their own.
    giveReopener();
}

void TestJournalReopen::giveReopener()
{
    // The opener returns null for any other title, which the refused case relies on; the second
    // hook is left empty; the third computes only while m_computes holds.
    patients::setWindowReopener({
        [this](const QString &opened) -> QWidget * {
            if (opened != title)
                return nullptr;
            if (!m_calculator)
                m_calculator = std::make_unique<Calculator>();
            m_calculator->show();
            return m_calculator.get();
        },
        {},
        [this](QWidget *) {
            if (m_computes)
                m_calculator->compute();
        },
    });
}

void TestJournalReopen::cleanup()
{
    // Stopped and disconnected first, so the timer's handler cannot run against objects reset
    // below. The reopener is cleared before the calculator because its lambdas point at it.
    m_answering.stop();
    m_answering.disconnect();
    patients::setWindowReopener({});
    m_calculator.reset();
    m_patients.reset();
}

JournalEntry TestJournalReopen::recorded(const std::optional<QList<JournalInput>> &inputs, const QString &figure,
    const QString &program, const QString &window)
{
    JournalEntry entry;
    // A fixed time, 13.12.2026 10:05, which the expected messages quote.
    entry.time = QDateTime(QDate(2026, 12, 13), QTime(10, 5)).toUTC();
    entry.program = program;
    entry.window = window;
    entry.text = window + QStringLiteral(" — 13.12.2026 10:05\nОбъем крови, мл: ") + figure + u'\n';
    entry.keyFigures = { { QStringLiteral("Объем крови"), figure, QStringLiteral("мл") } };
    entry.inputs = inputs;
    m_patients->session().appendToJournal(entry);
    return entry;
}

void TestJournalReopen::answerBoxes(QMessageBox::StandardButton button)
{
    m_answering.disconnect();
    // Every 10 ms, the active modal message box has its text recorded and the button clicked;
    // nothing happens while no box is open. Disconnecting first keeps a single handler.
    connect(&m_answering, &QTimer::timeout, this, [this, button] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            m_told << box->text();
            box->button(button)->click();
        }
    });
    m_answering.start(10);
}

void TestJournalReopen::reopening_data()
{
    QTest::addColumn<bool>("withInputs");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("figure");
    QTest::addColumn<bool>("computes");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("told");
    const QString own = QCoreApplication::applicationName();
    // 11200 matches what the calculator computes from manOf70; 9800 differs, and the message gives
    // both values.
    QTest::newRow("the same figure, nothing said")
        << true << own << title << "11200" << true << int(Reopening::Same) << QString();
    QTest::newRow("another figure, said") << true << own << title << "9800" << true << int(Reopening::Differs)
                                          << QStringLiteral("Расчет по данным записи от 13.12.2026 10:05 дал другие "
                                                            "показатели, чем записаны в журнале (изменилась программа "
                                                            "или данные пациента):\nОбъем крови: в записи 9800 мл, "
                                                            "сейчас 11200 мл");
    QTest::newRow("inputs given back, not computed")
        << true << own << title << "11200" << false << int(Reopening::NotComputed)
        << QStringLiteral("Данные записи от 13.12.2026 10:05 введены в окно, но её показатели не пересчитаны: "
                          "выполните расчет в окне.");
    // No inputs, or a title the opener refuses, gives Refused with its message, and no calculator
    // is created.
    QTest::newRow("an entry without inputs") << false << own << title << "11200" << true << int(Reopening::Refused)
                                             << QStringLiteral("Запись сделана, когда журнал ещё не хранил введённые "
                                                               "данные, и не может быть открыта в окне.");
    QTest::newRow("a window the program does not open")
        << true << own << "Шкала SOFA"
        << "11200" << true << int(Reopening::Refused) << QStringLiteral("Окно «Шкала SOFA» не открывается из журнала.");
}

void TestJournalReopen::reopening()
{
    QFETCH(bool, withInputs);
    QFETCH(QString, program);
    QFETCH(QString, window);
    QFETCH(QString, figure);
    QFETCH(bool, computes);
    QFETCH(int, outcome);
    QFETCH(QString, told);
    m_computes = computes;
    const JournalEntry entry = recorded(withInputs ? std::optional(manOf70) : std::nullopt, figure, program, window);
    answerBoxes();
    QWidget journal;
    QCOMPARE(int(patients::openInWindow(entry, &journal)), outcome);
    QCOMPARE(m_told, told.isEmpty() ? QStringList() : QStringList { told });
    // A refused entry never creates the calculator.
    if (outcome == int(Reopening::Refused)) {
        QVERIFY(!m_calculator);
        return;
    }
    // Every input as the entry has it, read as the journal reads them.
    QList<JournalInput> shown;
    // The inputs read back in order must equal manOf70, including the radio buttons as "1" and "0"
    // and the combo box as its text.
    for (const auto &[control, text] : desktop::inputTexts(m_calculator.get()))
        shown << JournalInput { control, text };
    QCOMPARE(shown, manOf70);
    QCOMPARE(m_calculator->output->text(), computes ? QStringLiteral("11200") : QString());
}

void TestJournalReopen::openWindowWithTypedInputs_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("mass");
    // Only text other than the entry's own "70" counts as typed and makes openInWindow ask.
    QTest::newRow("nothing typed: not asked") << "" << false << "70";
    QTest::newRow("the entry's own text: not asked") << "70" << false << "70";
    QTest::newRow("typed, replaced") << "85" << true << "70";
    QTest::newRow("typed, kept") << "85" << false << "85";
}

void TestJournalReopen::openWindowWithTypedInputs()
{
    QFETCH(QString, typed);
    QFETCH(bool, replace);
    QFETCH(QString, mass);
    m_calculator = std::make_unique<Calculator>();
    m_calculator->show();
    m_calculator->mass->setText(typed);
    const JournalEntry entry = recorded(manOf70, QStringLiteral("11200"));
    answerBoxes(replace ? QMessageBox::Yes : QMessageBox::No);
    QWidget journal;
    const Reopening outcome = patients::openInWindow(entry, &journal);
    const bool asked = !typed.isEmpty() && typed != QLatin1String("70");
    QCOMPARE(m_told,
        asked ? QStringList { QStringLiteral("В открытом окне «Расчет объема» введены данные, которые ещё не "
                                             "рассчитаны. Заменить их данными записи?") }
              : QStringList());
    // Declining gives GivenUp and keeps 85; accepting, or not being asked, fills in 70 and
    // computes the same figure.
    QCOMPARE(outcome, asked && !replace ? Reopening::GivenUp : Reopening::Same);
    QCOMPARE(m_calculator->mass->text(), mass);
}

// The button of the journal window opens the chosen entry, recorded by a computation.
void TestJournalReopen::fromTheJournalWindow()
{
    {
        // Kept in its own scope, so this calculator is gone before the journal window opens the
        // entry again. A woman of 60 kg gives 60 × 70 = 4200.
        Calculator computed;
        computed.mass->setText(QStringLiteral("60"));
        computed.compute();
        QVERIFY(patients::recordComputation(&computed));
    }
    patients::JournalWindow window(m_patients->session());
    auto *list = testing::control<QListView>(&window, "journalEntries");
    // Row 1 is the recorded entry; row 0 is a heading, which the end of the test checks is not
    // openable.
    list->setCurrentIndex(list->model()->index(1, 0));
    auto *open = testing::control<QPushButton>(&window, "journalOpenInWindow");
    QVERIFY(open->isEnabled());
    answerBoxes();
    QTest::mouseClick(open, Qt::LeftButton);
    QVERIFY(m_calculator);
    QCOMPARE(m_calculator->mass->text(), QStringLiteral("60"));
    QCOMPARE(m_calculator->output->text(), QStringLiteral("4200"));
    QCOMPARE(m_told, QStringList());
    // A heading chosen: nothing to open.
    list->setCurrentIndex(list->model()->index(0, 0));
    QVERIFY(!open->isEnabled());
}

void TestJournalReopen::anotherProgramsEntry_data()
{
    QTest::addColumn<bool>("starts");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("told");
    QTest::newRow("started") << true << int(Reopening::InOtherProgram) << QString();
    QTest::newRow("not started") << false << int(Reopening::Refused)
                                 << QStringLiteral("Запись сделана программой fluids и открывается в её окне.\n"
                                                   "Программу /opt/icu/fluids не удалось запустить.");
}

void TestJournalReopen::anotherProgramsEntry()
{
    QFETCH(bool, starts);
    QFETCH(int, outcome);
    QFETCH(QString, told);
    const JournalEntry entry = recorded(manOf70, QStringLiteral("11200"), QStringLiteral("fluids"));
    QStringList started;
    // Fakes of the system: the own folder is /opt/icu, only /opt/icu/fluids counts as a program,
    // PATH finds nothing, and start records the program and its arguments and returns the row's
    // answer.
    const patients::ProgramLauncher launcher { QStringLiteral("/opt/icu"),
        [](const QString &path) { return path == QLatin1String("/opt/icu/fluids"); },
        [](const QString &) { return QString(); },
        [&](const QString &program, const QStringList &arguments) {
            started = QStringList { program } + arguments;
            return starts;
        } };
    answerBoxes();
    QWidget journal;
    QCOMPARE(int(patients::openInWindow(entry, &journal, launcher)), outcome);
    // The arguments are recorded even when the start fails: the temporary store file after
    // --patients, the current patient and the entry's id.
    QCOMPARE(started,
        QStringList({ QStringLiteral("/opt/icu/fluids"), QStringLiteral("--patients"),
            m_patients->session().store().file(), QStringLiteral("--patient"), QStringLiteral("ИБ-1"),
            QStringLiteral("--journal-entry"), QString::number(entry.id) }));
    QCOMPARE(m_told, told.isEmpty() ? QStringList() : QStringList { told });
    // An entry of another program never opens a window of this one.
    QVERIFY(!m_calculator);
}

// An entry asked for at the start opens once the program has handed its way of opening windows.
void TestJournalReopen::waitsForTheProgram()
{
    const JournalEntry entry = recorded(manOf70, QStringLiteral("11200"));
    // With no reopener yet, openWhenReady must hold the entry instead of opening it.
    patients::setWindowReopener({});
    patients::openWhenReady(entry);
    QCoreApplication::processEvents();
    QVERIFY(!m_calculator);
    giveReopener();
    // Polls the event loop until the reinstalled reopener lets the held entry open and compute
    // 11200.
    QTRY_VERIFY(m_calculator);
    QCOMPARE(m_calculator->output->text(), QStringLiteral("11200"));
}

// A field the entry left empty stays empty when the patient's value changes afterwards, here or
// in another program: the window shows the figures of the entry's inputs, never those of
// others, and they stay current.
void TestJournalReopen::entrysInputsKeptOverThePatient()
{
    patients::PatientStore &store = m_patients->session().store();
    const patients::PatientKey key = m_patients->session().currentKey();
    patients::PatientData data = store.find(key)->data();
    // The patient's mass is set to 82 before the entry is opened.
    data.value(patients::Quantity::Mass) = 82;
    QVERIFY(store.update(key, data));
    patients::setWindowReopener({
        [this](const QString &) -> QWidget * {
            // This reopener builds a new calculator each time and prefills its mass from the
            // patient, as a window of a program does.
            m_calculator = std::make_unique<Calculator>();
            patients::prefillFromPatient(
                m_calculator.get(), { patients::patientValue(m_calculator->mass, patients::Quantity::Mass) });
            m_calculator->show();
            return m_calculator.get();
        },
        {},
        [this](QWidget *) {
            m_calculator->compute();
            // Parented to the calculator, so it goes with it; it follows the mass field against
            // the output.
            desktop::StaleFigures *stale = new desktop::StaleFigures(m_calculator.get());
            stale->computed({ m_calculator->mass }, { m_calculator->output });
        },
    });
    QList<JournalInput> withoutMass = manOf70;
    withoutMass[0].text.clear();
    // The entry leaves mass empty, and its recorded figure is "0", which compute gives for an
    // empty mass.
    const JournalEntry entry = recorded(withoutMass, QStringLiteral("0"));
    answerBoxes();
    QWidget journal;
    QCOMPARE(int(patients::openInWindow(entry, &journal)), int(Reopening::Same));
    // Prefilling with 82 must not fill the field the entry left empty.
    QCOMPARE(m_calculator->mass->text(), QString());

    // A second store on the same file stands for another program changing the patient.
    patients::PatientStore otherProgram(m_patients->storeFile());
    data.value(patients::Quantity::Mass) = 90;
    QVERIFY(otherProgram.update(key, data));
    // Three watch intervals leave time for the change to be noticed.
    QTest::qWait(3 * patients::StoreWatch::intervalMs);
    QCOMPARE(m_calculator->mass->text(), QString());
    QCOMPARE(m_calculator->output->text(), QStringLiteral("0"));
    // The figures computed from the entry's inputs must stay current and not be marked stale.
    QVERIFY(!desktop::StaleFigures::isStale(m_calculator->output));
}

QTEST_MAIN(TestJournalReopen)
#include "test_journal_reopen.moc"
