#include "shell/calculator_window.h"

#include "shell/window_look.h"

#include "desktop/hold_size.h"
#include "desktop/message_box.h"
#include "desktop/results_copy.h"
#include "desktop/stale_figures.h"
#include "patients/windows/journal_record.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

namespace
{

// Left alone, Qt completes a typed text into an item, and when the field loses focus or
// Return is pressed it turns a typed item text into a pick of that item.
void keepTypedText(QComboBox *list)
{
    if (!list->lineEdit())
        return;
    list->setCompleter(nullptr);
    QObject::disconnect(list->lineEdit(), &QLineEdit::editingFinished, list, nullptr);
    QObject::disconnect(list->lineEdit(), &QLineEdit::returnPressed, list, nullptr);
}

} // namespace

// Gives each control of the window its look as it is polished, which is before anything
// measures it; a control made later (a sign beside a field, a message box's text) gets its
// look as well.
class LookKeeper : public QObject
{
public:
    explicit LookKeeper(CalculatorWindow *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded) {
            watch(static_cast<QChildEvent *>(event)->child());
        } else if (event->type() == QEvent::Polish && watched != m_window && !watched->property(lookGiven).toBool()) {
            // Once: a look that adds a filter of its own to the control has Qt pass this
            // event to the control's filters again.
            watched->setProperty(lookGiven, true);
            auto *control = static_cast<QWidget *>(watched);
            m_window->giveLook(control);
        }
        return false;
    }

private:
    static constexpr const char *lookGiven = "lookGiven";

    // A control and what it holds already (a control made before it is laid into the window).
    void watch(QObject *child)
    {
        if (!child->isWidgetType())
            return;
        child->installEventFilter(this);
        for (QWidget *grandchild : child->findChildren<QWidget *>())
            grandchild->installEventFilter(this);
    }

    CalculatorWindow *m_window;
};

CalculatorWindow::CalculatorWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    // Before the form makes the controls.
    new LookKeeper(this);
    setWindowColour(window_look::windowCyan);
    desktop::enableResultsCopy(this, [this] { return outputFields(); });
    m_staleFigures = new desktop::StaleFigures(this);
}

void CalculatorWindow::setWindowColour(const QColor &colour)
{
    // The colour is the window's alone, painted under its controls rather than given through
    // its palette: the controls keep the theme's window colour, which their frames are drawn
    // from, and follow the theme. (A palette set on each window as it opens also left memory
    // behind in Qt at every window closed.)
    m_windowColour = colour;
    update();
}

void CalculatorWindow::paintEvent(QPaintEvent *event)
{
    if (m_windowColour.isValid())
        QPainter(this).fillRect(rect(), m_windowColour);
    QWidget::paintEvent(event);
}

void CalculatorWindow::setRoleLook(const QByteArray &role, const desktop::Look &look)
{
    m_roleLooks.insert(role, look);
}

void CalculatorWindow::setOwnLook(QWidget *control, const desktop::Look &look)
{
    m_ownLooks.insert(control, look);
}

void CalculatorWindow::giveLook(QWidget *control)
{
    const QByteArray role = control->property("role").toByteArray();
    const auto own = m_ownLooks.constFind(control);
    const auto forRole = role.isEmpty() ? m_roleLooks.cend() : m_roleLooks.constFind(role);
    const desktop::Look look = own != m_ownLooks.cend() ? *own
        : forRole != m_roleLooks.cend()                 ? *forRole
                                                        : window_look::controlLook(control);
    desktop::applyLook(control, look);
}

QList<QWidget *> CalculatorWindow::outputFields() const
{
    QList<QWidget *> outputs;
    for (QWidget *widget : findChildren<QWidget *>()) {
        if (widget->property("role").toByteArray() == "output" || widget->property("handedBack").toBool())
            outputs << widget;
    }
    return outputs;
}

void CalculatorWindow::write(QLabel *control, const std::optional<QString> &text)
{
    if (text) {
        control->setText(*text);
        noteWritten(control);
    }
}

void CalculatorWindow::write(QLineEdit *control, const std::optional<QString> &text)
{
    if (text) {
        control->setText(*text);
        noteWritten(control);
    }
}

void CalculatorWindow::write(QComboBox *control, const std::optional<QString> &text)
{
    if (text) {
        control->setEditText(*text);
        noteWritten(control);
    }
}

void CalculatorWindow::writeText(QWidget *control, const std::optional<QString> &text)
{
    if (auto label = qobject_cast<QLabel *>(control))
        write(label, text);
    else if (auto edit = qobject_cast<QLineEdit *>(control))
        write(edit, text);
    else if (auto list = qobject_cast<QComboBox *>(control))
        write(list, text);
}

void CalculatorWindow::emptyText(QWidget *control)
{
    if (auto label = qobject_cast<QLabel *>(control))
        label->clear();
    else if (auto edit = qobject_cast<QLineEdit *>(control))
        edit->clear();
    else if (auto list = qobject_cast<QComboBox *>(control))
        list->setEditText(QString());
}

void CalculatorWindow::markKeyFigure(QWidget *control)
{
    control->setProperty(desktop::keyFigureProperty, true);
}

QList<QWidget *> CalculatorWindow::keyFigures() const
{
    QList<QWidget *> figures;
    for (QWidget *widget : findChildren<QWidget *>()) {
        if (widget->property(desktop::keyFigureProperty).toBool())
            figures << widget;
    }
    return figures;
}

void CalculatorWindow::holdRoom(QWidget *control, const QStringList &room)
{
    if (!room.isEmpty())
        desktop::holdSizeFor(control, room);
}

QList<QWidget *> CalculatorWindow::inputsOf(const QList<QWidget *> &outputs) const
{
    QList<QWidget *> inputs;
    for (QWidget *widget : findChildren<QWidget *>()) {
        if (widget->window() != this || outputs.contains(widget))
            continue;
        if (auto edit = qobject_cast<QLineEdit *>(widget)) {
            if (!edit->isReadOnly() && !qobject_cast<QComboBox *>(edit->parentWidget())
                && !qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
                inputs << widget;
        } else if (qobject_cast<QComboBox *>(widget) || qobject_cast<QRadioButton *>(widget)
            || qobject_cast<QCheckBox *>(widget)) {
            inputs << widget;
        }
    }
    return inputs;
}

void CalculatorWindow::noteWritten(QWidget *control)
{
    // Captions and hints a computation rewrites with its mode are no figures.
    if (!outputFields().contains(control) || m_written.contains(control))
        return;
    m_written << control;
    if (!m_recordQueued) {
        m_recordQueued = true;
        QTimer::singleShot(0, this, [this] { recordComputation(false); });
    }
}

void CalculatorWindow::recordComputation(bool withMessage)
{
    m_recordQueued = false;
    if (m_written.isEmpty())
        return;
    const QList<QWidget *> inputs = inputsOf(m_written);
    m_staleFigures->computed(inputs, m_written);
    // Another window's figures may read what this computation wrote.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *other = qobject_cast<CalculatorWindow *>(window); other && other != this)
            other->m_staleFigures->recheck();
    }
    const QList<QWidget *> written = m_written;
    // A reset empties the figures: nothing was computed.
    const bool figuresShown = std::any_of(m_written.begin(), m_written.end(), [](const QWidget *control) {
        if (auto list = qobject_cast<const QComboBox *>(control))
            return !list->currentText().isEmpty();
        return !control->property("text").toString().isEmpty();
    });
    m_written.clear();
    if (!withMessage)
        keepInputsAsComputed(inputs);
    if (figuresShown && !withMessage)
        patients::recordComputation(this, written);
}

void CalculatorWindow::keepInputsAsComputed(const QList<QWidget *> &inputs)
{
    m_inputsKept = true;
    for (const QWidget *input : inputs) {
        m_inputsAsComputed.insert(input, desktop::inputState(input));
        m_typedInto.remove(input);
    }
}

void CalculatorWindow::noteTyping()
{
    const auto typed = [this](QWidget *input) { return [this, input] { m_typedInto.insert(input); }; };
    for (QWidget *input : CalculatorWindow::inputsOf({})) {
        if (auto *edit = qobject_cast<QLineEdit *>(input)) {
            connect(edit, &QLineEdit::textEdited, this, typed(input));
        } else if (auto *list = qobject_cast<QComboBox *>(input)) {
            connect(list, &QComboBox::activated, this, typed(input));
            if (list->lineEdit())
                connect(list->lineEdit(), &QLineEdit::textEdited, this, typed(input));
        } else if (auto *button = qobject_cast<QAbstractButton *>(input)) {
            connect(button, &QAbstractButton::clicked, this, typed(input));
        }
    }
}

bool CalculatorWindow::holdsTypedInputs() const
{
    // What the window writes itself (a patient's value, a hand-back, a helper's pick) is
    // nothing typed; what the doctor typed and then put back is nothing lost.
    return std::any_of(m_typedInto.cbegin(), m_typedInto.cend(), [this](const QWidget *input) {
        const auto kept = m_inputsAsComputed.constFind(input);
        return kept == m_inputsAsComputed.cend() || *kept != desktop::inputState(input);
    });
}

void CalculatorWindow::computeAgain()
{
    if (m_computeButton)
        m_computeButton->click();
}

void CalculatorWindow::showMessage(const std::optional<desktop::Message> &message)
{
    recordComputation(message.has_value());
    if (message)
        desktop::ShowMessage(this, *message);
}

void CalculatorWindow::focusOn(QWidget *control)
{
    raise();
    activateWindow();
    control->setFocus(Qt::OtherFocusReason);
}

void CalculatorWindow::setCancelButton(QAbstractButton *button)
{
    button->setShortcut(QKeySequence(Qt::Key_Escape));
    button->installEventFilter(this);
    m_cancelButton = button;
}

bool CalculatorWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Esc with a list's drop-down open closes the drop-down only, as everywhere: under X the
    // window's shortcut may fire first, and would close the window with all that was typed.
    if (watched == m_cancelButton && event->type() == QEvent::Shortcut) {
        if (QWidget *dropDown = QApplication::activePopupWidget();
            dropDown && dropDown->parentWidget() && dropDown->parentWidget()->window() == this) {
            dropDown->close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool CalculatorWindow::event(QEvent *event)
{
    // Polished once, after the form has made every control and before the first show.
    if (event->type() == QEvent::Polish) {
        for (QComboBox *list : findChildren<QComboBox *>())
            keepTypedText(list);
        noteTyping();
        // Group titles are black on the window's cyan under any desktop theme, as its labels
        // are. Disabled titles keep the theme's colour.
        for (QGroupBox *group : findChildren<QGroupBox *>()) {
            QPalette palette = group->palette();
            for (QPalette::ColorGroup colourGroup : { QPalette::Active, QPalette::Inactive })
                palette.setColor(colourGroup, QPalette::WindowText, Qt::black);
            group->setPalette(palette);
        }
    }
    // What the window opens with (its starting texts, the patient's values) is nothing typed.
    if (event->type() == QEvent::Show && !m_inputsKept)
        keepInputsAsComputed(CalculatorWindow::inputsOf({}));
    return QWidget::event(event);
}
