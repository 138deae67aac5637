/*
 * Builds the patient window: a searchable list of the store's patients on one side and a form for
 * the shown patient on the other. The constructor lays out the widgets, marks improbable values
 * and wires each button and the list to a slot. fillList rebuilds the list from the store, and
 * showPatient fills the form while recording the id, case number, version and texts it showed.
 * save reads the form back, reconciles it with what the store now holds, then updates or adds.
 * discharge and erase both end in leaveShownPatient, open keeps a single window, and
 * followCurrentPatient appends the current patient to another window's title.
 */
#include "patients/windows/patient_window.h"

#include "desktop/message_box.h"
#include "desktop/plausibility_hint.h"
#include "patients/patient_session.h"
#include "patients/windows/journal_record.h"
#include "patients/windows/patient_ranges.h"
#include "patients/windows/window_parts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace patients
{

namespace
{

// The object names of the value fields, indexed by Quantity.
constexpr const char *valueFieldNames[quantityCount] = {
    "mass",
    "temperature",
    "haemoglobin",
    "haematocrit",
    "sodium",
    "heartRate",
    "systolic",
    "diastolic",
};

QLineEdit *field(const char *name, QWidget *parent)
{
    // The edit is owned by PARENT and found again by its object name, as storeUsable does with the
    // cancel button's name.
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

// A store that refused, or an entry it cannot take, told in the window's title.
void warn(QWidget *window, const QString &text)
{
    desktop::ShowMessage(window, desktop::Message { text, QStringLiteral("Пациент"), desktop::Message::Icon::Warning });
}

// Upper-cases only the first character, so "abc" becomes "Abc"; an empty text comes back empty.
QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace

PatientWindow::PatientWindow(PatientSession &session, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_session(session)
{
    setObjectName(QStringLiteral("patient"));
    // The ward's store is named, so that a doctor knows every workstation sees what is entered;
    // the user's own file, the usual store, goes unnamed.
    setWindowTitle(session.store().isWard()
            ? QStringLiteral("Пациент — картотека отделения (%1)").arg(session.store().place())
            : QStringLiteral("Пациент"));
    // Closing destroys the window, which nulls the QPointer in open, so the next open builds a
    // fresh window.
    setAttribute(Qt::WA_DeleteOnClose);

    m_search = field("patientSearch", this);
    m_search->setPlaceholderText(QStringLiteral("Поиск по номеру и имени"));
    m_withDischarged = new QCheckBox(QStringLiteral("Выписанные"), this);
    m_withDischarged->setObjectName(QStringLiteral("patientsDischarged"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("patientList"));
    // One line of text each: the list then lays out thousands of patients without measuring each.
    m_list->setUniformItemSizes(true);
    auto *newButton = namedButton("patientNew", QStringLiteral("Новый"), this);
    m_discharge = namedButton("patientDischarge", QStringLiteral("Выписать"), this);
    m_erase = namedButton("patientErase", QStringLiteral("Удалить"), this);
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("patientProblem"));
    m_problem->setWordWrap(true);
    m_problem->hide();

    m_caseNumber = field("caseNumber", this);
    m_name = field("patientName", this);
    m_male = new QRadioButton(QStringLiteral("мужской"), this);
    m_male->setObjectName(QStringLiteral("sexMale"));
    m_female = new QRadioButton(QStringLiteral("женский"), this);
    m_female->setObjectName(QStringLiteral("sexFemale"));
    // A QButtonGroup is exclusive by default, so checking one sex button unchecks the other.
    m_sex = new QButtonGroup(this);
    m_sex->addButton(m_male);
    m_sex->addButton(m_female);
    m_age = field("age", this);
    m_height = field("height", this);
    auto *save = namedButton("patientSave", QStringLiteral("Сохранить"), this);
    auto *cancel = namedButton("patientCancel", QStringLiteral("Отмена"), this);
    // Escape clicks cancel, which only closes the window and writes nothing.
    cancel->setShortcut(QKeySequence(Qt::Key_Escape));

    auto *listSide = new QVBoxLayout;
    listSide->addWidget(m_search);
    listSide->addWidget(m_withDischarged);
    listSide->addWidget(m_list, 1);
    auto *listButtons = new QHBoxLayout;
    listButtons->addWidget(newButton);
    listButtons->addWidget(m_discharge);
    listButtons->addWidget(m_erase);
    listSide->addLayout(listButtons);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Номер истории болезни"), m_caseNumber);
    form->addRow(QStringLiteral("Ф.И.О."), m_name);
    auto *sexRow = new QHBoxLayout;
    sexRow->addWidget(m_male);
    sexRow->addWidget(m_female);
    sexRow->addStretch();
    form->addRow(QStringLiteral("Пол"), sexRow);
    form->addRow(QStringLiteral("Возраст, лет"), m_age);
    form->addRow(QStringLiteral("Рост, см"), m_height);
    // Field i serves Quantity(i), so valueFieldNames must list quantityCount names in the enum's
    // order.
    for (std::size_t i = 0; i < quantityCount; ++i) {
        m_values[i] = field(valueFieldNames[i], this);
        form->addRow(capitalised(quantityCaption(Quantity(i))), m_values[i]);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    auto *dataSide = new QVBoxLayout;
    dataSide->addLayout(form);
    dataSide->addStretch();
    dataSide->addLayout(buttons);

    auto *sides = new QHBoxLayout;
    sides->addLayout(listSide);
    sides->addLayout(dataSide);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_problem);
    layout->addLayout(sides);

    // An improbable value is marked as in every window that asks for it, read as it is stored.
    const desktop::NumberReader read = [this](const QString &text) { return readPatientNumber(text, locale()); };
    // Age, height and every value are read with readPatientNumber under the window's locale, the
    // same reading the store applies.
    desktop::markImplausibleValues(m_age, patient_ranges::age, read);
    desktop::markImplausibleValues(m_height, patient_ranges::height, read);
    for (std::size_t i = 0; i < quantityCount; ++i)
        desktop::markImplausibleValues(m_values[i], patient_ranges::of(Quantity(i)), read);

    connect(m_search, &QLineEdit::textChanged, this, &PatientWindow::fillList);
    connect(m_withDischarged, &QCheckBox::toggled, this, &PatientWindow::fillList);
    // Activation and a click can both fire for one choice; listChoice reads only the current row,
    // so a second call picks the same patient.
    connect(m_list, &QListWidget::itemActivated, this, &PatientWindow::listChoice);
    connect(m_list, &QListWidget::itemClicked, this, &PatientWindow::listChoice);
    connect(newButton, &QPushButton::clicked, this, &PatientWindow::newPatient);
    connect(m_discharge, &QPushButton::clicked, this, &PatientWindow::discharge);
    connect(m_erase, &QPushButton::clicked, this, &PatientWindow::erase);
    connect(save, &QPushButton::clicked, this, &PatientWindow::save);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    // A patient entered, renamed, discharged or erased elsewhere shows in the list at once; a
    // hidden window reads the list again when it opens.
    connect(&m_session, &PatientSession::storeChanged, this, [this] {
        if (isVisible())
            fillList();
    });

    // When the store cannot open, the form stays empty and storeUsable has already disabled it and
    // shown the problem.
    if (storeUsable()) {
        fillList();
        showPatient(m_session.currentPatient());
    }
}

void PatientWindow::open(QWidget *parent)
{
    // One window per process; the pointer turns null when the window deletes itself on close.
    static QPointer<PatientWindow> window;
    if (!window) {
        // Without a session (a test or tool), nothing opens.
        PatientSession *session = PatientSession::instance();
        if (!session)
            return;
        window = new PatientWindow(*session, parent);
    } else if (window->m_session.store().open()) {
        window->fillList();
    }
    window->show();
    window->raise();
    window->activateWindow();
    // Told once, after the window shows: a damaged store was set aside and a new one begun.
    const QString notice = window->m_session.store().takeNotice();
    if (!notice.isEmpty())
        warn(window, notice);
}

// Opens the store and, on failure, shows its problem above the form. Every child except the
// problem label and the cancel button is enabled or disabled to match, so a window over a broken
// store can still be closed. Returns whether the store opened.
bool PatientWindow::storeUsable()
{
    const bool usable = m_session.store().open();
    if (!usable) {
        m_problem->setText(m_session.store().problem());
        m_problem->show();
    }
    for (QWidget *child : findChildren<QWidget *>()) {
        if (child != m_problem && child->objectName() != QLatin1String("patientCancel"))
            child->setEnabled(usable);
    }
    return usable;
}

void PatientWindow::fillList()
{
    // The texts go into the list at once: thousands of patients added one by one would each
    // update the view.
    QStringList texts;
    m_listNumbers.clear();
    // m_listNumbers is kept parallel to the rows, so row i's case number is m_listNumbers[i]; a
    // row reads like "123  Иванов  (выписан)".
    for (const Patient &patient : m_session.store().list(m_search->text(), m_withDischarged->isChecked())) {
        QString text = patient.caseNumber;
        if (!patient.name.isEmpty())
            text += QStringLiteral("  ") + patient.name;
        if (patient.discharged)
            text += QStringLiteral("  (выписан)");
        texts.append(text);
        m_listNumbers.append(patient.caseNumber);
    }
    // Cleared and refilled in one step so the rows and m_listNumbers match again.
    m_list->clear();
    m_list->addItems(texts);
    markShownInList();
}

// The patient in the fields is the one selected in the list, so that the list says whose data
// the fields hold.
void PatientWindow::markShownInList()
{
    m_list->clearSelection();
    // A new, unsaved patient has no id and selects no row; neither does a shown patient the search
    // or the discharged filter has hidden.
    const qsizetype row = m_shownId ? m_listNumbers.indexOf(m_shownNumber) : -1;
    if (row >= 0)
        m_list->setCurrentRow(int(row));
}

void PatientWindow::showPatient(const std::optional<Patient> &patient)
{
    // A null PATIENT empties the form for a new patient. m_shownEntry keeps the texts exactly as
    // shown, which save later compares against.
    m_shownId = patient ? std::optional<qint64>(patient->id) : std::nullopt;
    m_shownNumber = patient ? patient->caseNumber : QString();
    m_shownVersion = patient ? patient->version : 0;
    const PatientEntry entry = patient ? entryOf(*patient, locale()) : PatientEntry();
    m_shownEntry = entry;
    m_caseNumber->setText(entry.caseNumber);
    m_name->setText(entry.name);
    // An exclusive group cannot have both buttons unchecked, yet Sex::Unknown needs exactly that,
    // so exclusivity is lifted while the buttons are set.
    m_sex->setExclusive(false);
    m_male->setChecked(entry.sex == Sex::Male);
    m_female->setChecked(entry.sex == Sex::Female);
    m_sex->setExclusive(true);
    m_age->setText(entry.age);
    m_height->setText(entry.height);
    for (std::size_t i = 0; i < quantityCount; ++i) {
        m_values[i]->setText(entry.values[i]);
        const std::optional<TimedValue> &value = patient ? patient->latest[i] : std::nullopt;
        // The tooltip gives the local time the latest value was entered, in the short format;
        // without a value there is no tooltip.
        m_values[i]->setToolTip(value
                ? QStringLiteral("Введено %1").arg(locale().toString(value->time.toLocalTime(), QLocale::ShortFormat))
                : QString());
    }
    // Only a shown patient who is not yet discharged can be discharged; any shown patient can be
    // erased.
    m_discharge->setEnabled(patient && !patient->discharged);
    m_erase->setEnabled(patient.has_value());
    markShownInList();
}

void PatientWindow::listChoice()
{
    const int row = m_list->currentRow();
    // Guards against no current row (-1) and against a row outside m_listNumbers.
    if (row < 0 || row >= m_listNumbers.size())
        return;
    const QString number = m_listNumbers[row];
    // If the session refuses the choice, the form keeps the patient it shows.
    if (m_session.choose(number))
        showPatient(m_session.store().find(number));
}

void PatientWindow::newPatient()
{
    showPatient(std::nullopt);
    m_caseNumber->setFocus();
}

PatientEntry PatientWindow::typed() const
{
    PatientEntry entry;
    entry.caseNumber = m_caseNumber->text();
    entry.name = m_name->text();
    // Neither button checked reads as Sex::Unknown.
    entry.sex = m_male->isChecked() ? Sex::Male : m_female->isChecked() ? Sex::Female : Sex::Unknown;
    entry.age = m_age->text();
    entry.height = m_height->text();
    for (std::size_t i = 0; i < quantityCount; ++i)
        entry.values[i] = m_values[i]->text();
    return entry;
}

void PatientWindow::save()
{
    PatientStore &store = m_session.store();
    PatientEntry entry = typed();
    // Another program or workstation may have saved the patient since the fields were filled.
    if (m_shownId) {
        // The entry to save is rebuilt from three sets of texts: the typed ones, the ones shown at
        // fill time, and the ones the store holds now.
        if (const std::optional<Patient> now = store.find(PatientKey { *m_shownId, m_shownNumber }))
            entry = typedOverCurrent(entry, m_shownEntry, entryOf(*now, locale()));
    }
    const EntryReading reading = readPatientEntry(entry, locale());
    // An empty reading.data means the texts could not be read, and reading.message says why. An
    // update carries the version that was shown; a patient without an id is added.
    const bool saved = reading.data
        && (m_shownId ? store.update({ *m_shownId, m_shownNumber, m_shownVersion }, *reading.data)
                      : store.add(*reading.data));
    if (!saved) {
        warn(this, reading.data ? store.problem() : reading.message);
        // Changed at another workstation meanwhile: the current values are shown, nothing typed
        // here is written over them.
        if (reading.data && m_shownId && store.changedElsewhere()) {
            fillList();
            showPatient(store.find(*m_shownId));
        }
        return;
    }
    // The saved patient becomes current by case number, and the window closes.
    m_session.choose(reading.data->caseNumber);
    close();
}

// The shown patient has left the list: the patient is no longer current either.
void PatientWindow::leaveShownPatient()
{
    // The session is released only when the patient leaving the list is the current one.
    if (m_session.currentNumber() == m_shownNumber)
        m_session.release();
    fillList();
    showPatient(std::nullopt);
}

void PatientWindow::discharge()
{
    if (!m_shownId)
        return;
    // On failure the patient stays shown and the store's problem is reported.
    if (!m_session.store().discharge({ *m_shownId, m_shownNumber })) {
        warn(this, m_session.store().problem());
        return;
    }
    leaveShownPatient();
}

void PatientWindow::erase()
{
    if (!m_shownId)
        return;
    // Erasing cannot be undone, so it asks first; any answer but Yes leaves everything as it was.
    const auto answer = QMessageBox::question(this, QStringLiteral("Пациент"),
        QStringLiteral("Удалить пациента с номером истории болезни «%1» и всё, что о нём хранится? "
                       "Это нельзя отменить.")
            .arg(m_shownNumber));
    if (answer != QMessageBox::Yes)
        return;
    const PatientKey shown { *m_shownId, m_shownNumber };
    // After a failed erase, the window still drops the patient when the store no longer finds them
    // and reports no problem.
    if (!m_session.store().erase(shown)) {
        warn(this, m_session.store().problem());
        // Erased, though not yet from the file: the patient has left the list all the same.
        if (m_session.store().find(shown) || !m_session.store().problem().isEmpty())
            return;
    }
    leaveShownPatient();
}

void followCurrentPatient(QWidget *window)
{
    // Without a session the title is left alone.
    PatientSession *session = PatientSession::instance();
    if (!session)
        return;
    const QString title = window->windowTitle();
    // The window's own title is saved once and captured by the lambda, so each change rebuilds the
    // title from it instead of adding to the previous suffix.
    window->setProperty(ownTitleProperty, title);
    const auto show = [window, session, title] {
        // With own title "Расчёт", current number "123" and name "Иванов", this gives "Расчёт —
        // 123 Иванов"; with no current number it is "Расчёт".
        QString shown = title;
        if (!session->currentNumber().isEmpty()) {
            shown += QStringLiteral(" — ") + session->currentNumber();
            if (!session->currentName().isEmpty())
                shown += QLatin1Char(' ') + session->currentName();
        }
        window->setWindowTitle(shown);
    };
    // WINDOW is the connection's context, so the connection ends when the window is destroyed.
    QObject::connect(session, &PatientSession::currentChanged, window, show);
    show();
}

} // namespace patients
