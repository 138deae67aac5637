#include "patients/windows/patient_prefill.h"

#include "desktop/message_box.h"
#include "patients/patient_session.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>

#include <cmath>
#include <optional>
#include <utility>

namespace patients
{

namespace
{

using Value = PatientField::Value;

// What a field shows: a text box its text, a list its chosen item and text, sex buttons which
// of them is down. Two snapshots of one field are equal when it shows the same.
struct Shown {
    QString text;
    int index = -1;
    bool male = false;
    bool female = false;
    bool operator==(const Shown &) const = default;
};

// The patient's value of a field as a user reads it, and when it was entered (the store keeps
// a time for the measured values only).
struct PatientValue {
    QString text;
    std::optional<QDateTime> time;
};

// A number as a user types it: in the regional format, or with a point; the store's own reading.
std::optional<double> readNumber(const QString &text)
{
    return readPatientNumber(text, QLocale());
}

bool isWhole(double value)
{
    return std::floor(value) == value && std::abs(value) < 1e9;
}

// The field as if it took fractions: what the patient has, whether or not the field can show it.
PatientField withFractions(PatientField field)
{
    if (field.numbers == PatientField::Numbers::Whole)
        field.numbers = PatientField::Numbers::Regional;
    return field;
}

QString sexText(Sex sex)
{
    return sex == Sex::Male ? QStringLiteral("мужской") : QStringLiteral("женский");
}

QLineEdit *editOf(const QWidget *field)
{
    if (auto *edit = qobject_cast<QLineEdit *>(const_cast<QWidget *>(field)))
        return edit;
    if (auto *list = qobject_cast<const QComboBox *>(field))
        return list->lineEdit();
    return nullptr;
}

// A small filled disc in the palette's highlight colour: it marks without words and leaves the
// warning sign, a triangle, unmistakable beside it.
QPixmap markPicture(const QWidget *field, int side)
{
    const qreal ratio = field->devicePixelRatioF();
    QPixmap picture(QSize(side, side) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(field->palette().color(QPalette::Active, QPalette::Base), 1));
    painter.setBrush(field->palette().color(QPalette::Active, QPalette::Highlight));
    const qreal diameter = side * 0.6;
    painter.drawEllipse(QRectF((side - diameter) / 2, (side - diameter) / 2, diameter, diameter));
    return picture;
}

// Keeps the mark of a field that has no edit field inside its right edge (a list: left of its
// arrow) as the field changes size.
class MarkPlacer : public QObject
{
public:
    MarkPlacer(QWidget *field, QLabel *mark)
        : QObject(mark)
        , m_field(field)
        , m_mark(mark)
    {
        field->installEventFilter(this);
        place();
    }

    void place()
    {
        const int side = m_mark->sizeHint().height();
        int right = m_field->width() - 3;
        if (auto *list = qobject_cast<QComboBox *>(m_field.data())) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.editable = false;
            right = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list).left()
                - 2;
        }
        m_mark->setGeometry(right - side, (m_field->height() - side) / 2, side, side);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_field && event->type() == QEvent::Resize)
            place();
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_field;
    QLabel *m_mark;
};

// Shows or hides the prefill mark inside FIELD, saying in its tooltip where the value came
// from; made on the first value written only.
void showMark(QWidget *field, bool shown, const QString &tip)
{
    if (!field)
        return;
    if (QLineEdit *edit = editOf(field)) {
        auto *mark = edit->findChild<QAction *>(QLatin1String(prefillMarkName), Qt::FindDirectChildrenOnly);
        if (!mark && !shown)
            return;
        if (!mark) {
            const int side = edit->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, edit);
            mark = edit->addAction(QIcon(markPicture(edit, side)), QLineEdit::TrailingPosition);
            mark->setObjectName(QLatin1String(prefillMarkName));
        }
        mark->setToolTip(tip);
        mark->setVisible(shown);
        return;
    }
    auto *mark = field->findChild<QLabel *>(QLatin1String(prefillMarkName), Qt::FindDirectChildrenOnly);
    if (!mark && !shown)
        return;
    if (!mark) {
        const int side
            = qMin(field->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, field), qMax(8, field->height() - 4));
        mark = new QLabel(field);
        mark->setObjectName(QLatin1String(prefillMarkName));
        mark->setPixmap(markPicture(field, side));
        mark->setFixedSize(side, side);
        // The field's own tooltip and clicks go on working through it.
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        new MarkPlacer(field, mark);
    }
    mark->setVisible(shown);
}

class PatientPrefill : public QObject
{
public:
    PatientPrefill(QWidget *window, PatientSession *session, std::initializer_list<PatientField> fields);
    void keepAsShown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Bound {
        PatientField field;
        Shown starting;
        std::optional<Shown> written; // what the last prefill wrote
        std::optional<Shown> userLeft; // what the user's last change left
        QString ownLine; // the line of the tooltip this prefill wrote
    };

    void watch(int index);
    void follow();
    std::optional<Patient> currentPatient() const;
    static Shown shownBy(const PatientField &field);
    static void show(const PatientField &field, const Shown &shown);
    static bool userHolds(const Bound &bound);
    std::optional<Shown> targetFor(const PatientField &field, const Patient &patient) const;
    std::optional<PatientValue> valueFor(const PatientField &field, const Patient &patient) const;
    bool agrees(const PatientField &field, const Patient &patient) const;
    void refreshTip(Bound &bound);
    static QList<QWidget *> tipHolders(const PatientField &field);

    QPointer<QWidget> m_window;
    QPointer<PatientSession> m_session;
    QList<Bound> m_fields;
    std::optional<Patient> m_patient; // the patient the fields were last given
    bool m_writing = false;
};

PatientPrefill::PatientPrefill(QWidget *window, PatientSession *session, std::initializer_list<PatientField> fields)
    : QObject(window)
    , m_window(window)
    , m_session(session)
{
    for (const PatientField &field : fields) {
        if (!field.control)
            continue;
        m_fields.append({ field, shownBy(field), std::nullopt, std::nullopt, QString() });
        watch(m_fields.size() - 1);
    }
    window->installEventFilter(this);
    // A value saved elsewhere (this program's patient window, another program) reaches the
    // fields still open to the patient as a new patient would.
    const auto followIfShown = [this] {
        if (m_window && m_window->isVisible())
            follow();
    };
    connect(session, &PatientSession::currentChanged, this, followIfShown);
    connect(session, &PatientSession::storeChanged, this, followIfShown);
}

// A change the user makes (typed, pasted, picked, pressed) is theirs: the field is never
// written again while it shows it. Any change updates what the tooltip says.
void PatientPrefill::watch(int index)
{
    const PatientField &field = m_fields[index].field;
    const auto userChanged = [this, index] {
        if (!m_writing)
            m_fields[index].userLeft = shownBy(m_fields[index].field);
    };
    const auto changed = [this, index] {
        if (!m_writing)
            refreshTip(m_fields[index]);
    };
    if (field.femaleButton) {
        for (auto *button : { qobject_cast<QAbstractButton *>(field.control), field.femaleButton }) {
            if (!button)
                continue;
            connect(button, &QAbstractButton::clicked, this, userChanged);
            connect(button, &QAbstractButton::toggled, this, changed);
        }
    } else if (auto *list = qobject_cast<QComboBox *>(field.control)) {
        connect(list, &QComboBox::activated, this, userChanged);
        if (list->lineEdit())
            connect(list->lineEdit(), &QLineEdit::textEdited, this, userChanged);
        connect(list, &QComboBox::currentIndexChanged, this, changed);
        connect(list, &QComboBox::currentTextChanged, this, changed);
    } else if (auto *edit = qobject_cast<QLineEdit *>(field.control)) {
        connect(edit, &QLineEdit::textEdited, this, userChanged);
        connect(edit, &QLineEdit::textChanged, this, changed);
    }
}

void PatientPrefill::keepAsShown()
{
    for (Bound &bound : m_fields) {
        bound.userLeft = shownBy(bound.field);
        refreshTip(bound);
    }
}

bool PatientPrefill::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Show)
        follow();
    return QObject::eventFilter(watched, event);
}

std::optional<Patient> PatientPrefill::currentPatient() const
{
    if (!m_session)
        return std::nullopt;
    return m_session->currentPatient();
}

// Each field still open to the patient (showing its starting text, or what the previous
// patient gave it) takes the patient's value, or its starting text back when there is none:
// no field keeps one patient's value under another patient.
void PatientPrefill::follow()
{
    const std::optional<Patient> patient = currentPatient();
    if (!patient && m_session && m_session->currentId() != 0 && m_session->store().problem().isEmpty()) {
        // Another program erased the current patient or changed the number: nothing of theirs,
        // or of a patient entered under the number later, fills a field. Releasing the
        // patient follows again, without one.
        const QString number = m_session->currentNumber();
        m_session->release();
        QTimer::singleShot(0, m_window, [window = m_window, number] {
            desktop::ShowMessage(window,
                desktop::Message { QStringLiteral("Пациента с номером истории болезни «%1» больше нет в картотеке под "
                                                  "этим номером: другая программа удалила его или изменила номер. "
                                                  "Поля окна не заполнены из картотеки.")
                                       .arg(number),
                    QStringLiteral("Пациент"), desktop::Message::Icon::Warning });
        });
        return;
    }
    if (!patient && !m_patient)
        return;
    m_patient = patient;
    m_writing = true;
    for (Bound &bound : m_fields) {
        const Shown shown = shownBy(bound.field);
        const bool open = !userHolds(bound) && (shown == bound.starting || (bound.written && shown == *bound.written));
        if (!open)
            continue;
        const std::optional<Shown> target = patient ? targetFor(bound.field, *patient) : std::nullopt;
        if (target) {
            show(bound.field, *target);
            bound.written = shownBy(bound.field);
        } else {
            if (shown != bound.starting)
                show(bound.field, bound.starting);
            bound.written.reset();
        }
    }
    m_writing = false;
    for (Bound &bound : m_fields)
        refreshTip(bound);
}

Shown PatientPrefill::shownBy(const PatientField &field)
{
    Shown shown;
    if (field.femaleButton) {
        if (auto *male = qobject_cast<const QAbstractButton *>(field.control))
            shown.male = male->isChecked();
        shown.female = field.femaleButton->isChecked();
    } else if (auto *list = qobject_cast<const QComboBox *>(field.control)) {
        shown.index = list->currentIndex();
        shown.text = list->currentText();
    } else if (auto *edit = qobject_cast<const QLineEdit *>(field.control)) {
        shown.text = edit->text();
    }
    return shown;
}

void PatientPrefill::show(const PatientField &field, const Shown &shown)
{
    if (field.femaleButton) {
        auto *male = qobject_cast<QAbstractButton *>(field.control);
        const std::pair<QAbstractButton *, bool> buttons[]
            = { { male, shown.male }, { field.femaleButton, shown.female } };
        // The one pressed first, so that exclusive buttons release the other themselves.
        for (const auto &[button, down] : buttons) {
            if (button && down)
                button->setChecked(true);
        }
        for (const auto &[button, down] : buttons) {
            if (button && !down && button->isChecked()) {
                const bool exclusive = button->autoExclusive();
                button->setAutoExclusive(false);
                button->setChecked(false);
                button->setAutoExclusive(exclusive);
            }
        }
    } else if (auto *list = qobject_cast<QComboBox *>(field.control)) {
        if (list->currentIndex() != shown.index)
            list->setCurrentIndex(shown.index);
        if (list->isEditable() && list->currentText() != shown.text)
            list->setEditText(shown.text);
    } else if (auto *edit = qobject_cast<QLineEdit *>(field.control)) {
        if (edit->text() != shown.text)
            edit->setText(shown.text);
    }
}

bool PatientPrefill::userHolds(const Bound &bound)
{
    return bound.userLeft && shownBy(bound.field) == *bound.userLeft;
}

// What the field is to show for the patient: the value as typed, or for a list the item equal
// to it; none when the patient has no value, or the field cannot show it as it is.
std::optional<Shown> PatientPrefill::targetFor(const PatientField &field, const Patient &patient) const
{
    if (field.value == Value::Sex && field.femaleButton) {
        if (patient.sex == Sex::Unknown)
            return std::nullopt;
        Shown shown;
        shown.male = patient.sex == Sex::Male;
        shown.female = patient.sex == Sex::Female;
        return shown;
    }
    const std::optional<PatientValue> value = valueFor(field, patient);
    if (!value)
        return std::nullopt;
    auto *list = qobject_cast<QComboBox *>(field.control);
    if (!list) {
        if (!qobject_cast<QLineEdit *>(field.control) || field.value == Value::Sex || field.value == Value::AgeGroup
            || field.value == Value::MeasuredGroup)
            return std::nullopt;
        Shown shown;
        shown.text = value->text;
        return shown;
    }
    // A list: only an item that is the value itself.
    for (int i = 0; i < list->count(); ++i) {
        const QString item = list->itemText(i);
        bool equal = false;
        switch (field.value) {
        case Value::Sex:
            equal = item == (patient.sex == Sex::Male ? field.maleItem : field.femaleItem);
            break;
        case Value::AgeGroup:
        case Value::MeasuredGroup:
        case Value::Name:
            equal = item == value->text;
            break;
        case Value::Age:
        case Value::Height:
        case Value::Measured:
            equal = readNumber(item) == readNumber(value->text);
            break;
        }
        if (equal) {
            Shown shown;
            shown.index = i;
            shown.text = item;
            // An editable list is read by its text: one that already shows the item is left as
            // it is, so that figures computed from it do not turn stale for a choice unchanged.
            if (list->isEditable() && list->currentText() == item)
                shown.index = list->currentIndex();
            return shown;
        }
    }
    // A list read as a number takes the value as a doctor would type it into its edit field.
    const bool number = field.value == Value::Age || field.value == Value::Height || field.value == Value::Measured;
    if (number && list->isEditable()) {
        Shown shown;
        shown.index = list->currentIndex();
        shown.text = value->text;
        return shown;
    }
    return std::nullopt;
}

// The patient's value for the field; none when the patient has none, or when the field reads
// whole numbers and the value has a fraction.
std::optional<PatientValue> PatientPrefill::valueFor(const PatientField &field, const Patient &patient) const
{
    QLocale shown;
    shown.setNumberOptions(QLocale::OmitGroupSeparator);
    const auto number = [&field, &shown](double value) -> std::optional<PatientValue> {
        if (field.numbers == PatientField::Numbers::Whole && !isWhole(value))
            return std::nullopt;
        const QLocale &spelling = field.numbers == PatientField::Numbers::FullStop ? QLocale::c() : shown;
        return PatientValue { spelling.toString(value, 'f', QLocale::FloatingPointShortest), std::nullopt };
    };
    switch (field.value) {
    case Value::Name:
        if (patient.name.isEmpty())
            return std::nullopt;
        return PatientValue { patient.name, std::nullopt };
    case Value::Sex:
        if (patient.sex == Sex::Unknown)
            return std::nullopt;
        return PatientValue { sexText(patient.sex), std::nullopt };
    case Value::Age:
        if (!patient.age)
            return std::nullopt;
        return PatientValue { shown.toString(*patient.age), std::nullopt };
    case Value::AgeGroup:
        if (!patient.age || !field.ageGroup)
            return std::nullopt;
        return PatientValue { field.ageGroup(*patient.age), std::nullopt };
    case Value::Height:
        if (!patient.height)
            return std::nullopt;
        return number(*patient.height);
    case Value::Measured: {
        const std::optional<TimedValue> &measured = patient.value(field.quantity);
        if (!measured)
            return std::nullopt;
        std::optional<PatientValue> value = number(measured->value);
        if (value)
            value->time = measured->time;
        return value;
    }
    case Value::MeasuredGroup: {
        const std::optional<TimedValue> &measured = patient.value(field.quantity);
        const QString group = measured && field.valueGroup ? field.valueGroup(measured->value) : QString();
        if (group.isEmpty())
            return std::nullopt;
        return PatientValue { group, measured->time };
    }
    }
    return std::nullopt;
}

// Whether the field shows what the patient has (a number read as the field's number).
bool PatientPrefill::agrees(const PatientField &field, const Patient &patient) const
{
    if (field.value == Value::Sex) {
        if (field.femaleButton)
            return shownBy(field) == Shown { QString(), -1, patient.sex == Sex::Male, patient.sex == Sex::Female };
        const auto *list = qobject_cast<const QComboBox *>(field.control);
        return list && list->currentText() == (patient.sex == Sex::Male ? field.maleItem : field.femaleItem);
    }
    const std::optional<PatientValue> value = valueFor(withFractions(field), patient);
    const QString text = shownBy(field).text;
    switch (field.value) {
    case Value::Name:
        return value && text.trimmed() == value->text;
    case Value::AgeGroup:
    case Value::MeasuredGroup:
        return value && text == value->text;
    default:
        return value && readNumber(text) && readNumber(text) == readNumber(value->text);
    }
}

// The tooltip keeps what the window gave it and adds one line: where a prefilled value came
// from, or that the field differs from the patient's value.
void PatientPrefill::refreshTip(Bound &bound)
{
    const bool asWritten = bound.written && shownBy(bound.field) == *bound.written && !userHolds(bound);
    QString line;
    if (m_patient) {
        const std::optional<PatientValue> value = valueFor(withFractions(bound.field), *m_patient);
        if (value) {
            const QString patient
                = m_patient->name.isEmpty() ? m_patient->caseNumber : m_patient->caseNumber + u' ' + m_patient->name;
            const QString time = value->time
                ? QStringLiteral(" (введено %1)")
                      .arg(QLocale().toString(value->time->toLocalTime(), QLocale::ShortFormat))
                : QString();
            if (asWritten)
                line = QStringLiteral("Из данных пациента %1%2.").arg(patient, time);
            else if (!agrees(bound.field, *m_patient))
                line = QStringLiteral("Не совпадает с данными пациента %1: %2%3.").arg(patient, value->text, time);
        }
    }
    // Of sex buttons, the one pressed carries the mark.
    for (QWidget *holder : tipHolders(bound.field)) {
        const auto *button = qobject_cast<const QAbstractButton *>(holder);
        showMark(holder, m_patient && asWritten && (!button || button->isChecked()), line);
    }
    if (line == bound.ownLine)
        return;
    for (QWidget *holder : tipHolders(bound.field)) {
        QString tip = holder->toolTip();
        if (!bound.ownLine.isEmpty()) {
            if (tip == bound.ownLine)
                tip.clear();
            else if (tip.endsWith(u'\n' + bound.ownLine))
                tip.chop(bound.ownLine.size() + 1);
        }
        if (!line.isEmpty())
            tip = tip.isEmpty() ? line : tip + u'\n' + line;
        holder->setToolTip(tip);
    }
    bound.ownLine = line;
}

QList<QWidget *> PatientPrefill::tipHolders(const PatientField &field)
{
    QList<QWidget *> holders { field.control };
    if (field.femaleButton)
        holders << field.femaleButton;
    return holders;
}

PatientField madeField(QWidget *control, Value value)
{
    PatientField made;
    made.control = control;
    made.value = value;
    return made;
}

} // namespace

PatientField patientName(QLineEdit *field)
{
    return madeField(field, Value::Name);
}

PatientField patientSex(QComboBox *list, const QString &maleItem, const QString &femaleItem)
{
    PatientField made = madeField(list, Value::Sex);
    made.maleItem = maleItem;
    made.femaleItem = femaleItem;
    return made;
}

PatientField patientSex(QAbstractButton *male, QAbstractButton *female)
{
    PatientField made = madeField(male, Value::Sex);
    made.femaleButton = female;
    return made;
}

PatientField patientAge(QWidget *field, PatientField::Numbers numbers)
{
    PatientField made = madeField(field, Value::Age);
    made.numbers = numbers;
    return made;
}

PatientField patientAgeGroup(QComboBox *list, std::function<QString(int years)> group)
{
    PatientField made = madeField(list, Value::AgeGroup);
    made.ageGroup = std::move(group);
    return made;
}

PatientField patientHeight(QWidget *field, PatientField::Numbers numbers)
{
    PatientField made = madeField(field, Value::Height);
    made.numbers = numbers;
    return made;
}

PatientField patientValue(QWidget *field, Quantity quantity, PatientField::Numbers numbers)
{
    PatientField made = madeField(field, Value::Measured);
    made.quantity = quantity;
    made.numbers = numbers;
    return made;
}

PatientField patientValueGroup(QComboBox *list, Quantity quantity, std::function<QString(double value)> group)
{
    PatientField made = madeField(list, Value::MeasuredGroup);
    made.quantity = quantity;
    made.valueGroup = std::move(group);
    return made;
}

bool showsPrefillMark(const QWidget *field)
{
    if (!field)
        return false;
    const QObject *host = editOf(field) ? static_cast<const QObject *>(editOf(field)) : field;
    const auto *mark = host->findChild<QObject *>(QLatin1String(prefillMarkName), Qt::FindDirectChildrenOnly);
    if (const auto *action = qobject_cast<const QAction *>(mark))
        return action->isVisible();
    if (const auto *label = qobject_cast<const QLabel *>(mark))
        return !label->isHidden();
    return false;
}

void keepFieldsAsShown(QWidget *window)
{
    for (QObject *child : window->children()) {
        if (auto *prefill = dynamic_cast<PatientPrefill *>(child))
            prefill->keepAsShown();
    }
}

void prefillFromPatient(QWidget *window, std::initializer_list<PatientField> fields)
{
    PatientSession *session = PatientSession::instance();
    if (!window || !session)
        return;
    new PatientPrefill(window, session, fields);
}

} // namespace patients
