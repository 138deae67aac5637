#include "shell/calculator_window.h"

#include "desktop/hold_size.h"
#include "desktop/journal_record.h"
#include "desktop/message_box.h"
#include "desktop/results_copy.h"
#include "desktop/stale_figures.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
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

const QString &windowStyleSheet()
{
    static const QString sheet = [] {
        QFile file(QStringLiteral(":/tavrel/tavrel.qss"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    return sheet;
}

CalculatorWindow::CalculatorWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    // Before the form makes the controls, which then take the sheet as they are made.
    setStyleSheet(windowStyleSheet());
    desktop::enableResultsCopy(this, [this] { return outputFields(); });
    m_staleFigures = new desktop::StaleFigures(this);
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
    m_staleFigures->computed(inputsOf(m_written), m_written);
    // A reset empties the figures: nothing was computed.
    const bool figuresShown = std::any_of(m_written.begin(), m_written.end(), [](const QWidget *control) {
        if (auto list = qobject_cast<const QComboBox *>(control))
            return !list->currentText().isEmpty();
        return !control->property("text").toString().isEmpty();
    });
    m_written.clear();
    if (figuresShown && !withMessage)
        desktop::recordComputation(this);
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
        // Group titles are black on the window's cyan under any desktop theme, as its labels
        // are (the style sheet's labels); a rule for them in the sheet would have it draw them
        // itself, a pixel off. Disabled titles keep the theme's colour.
        for (QGroupBox *group : findChildren<QGroupBox *>()) {
            QPalette palette = group->palette();
            for (QPalette::ColorGroup colourGroup : { QPalette::Active, QPalette::Inactive })
                palette.setColor(colourGroup, QPalette::WindowText, Qt::black);
            group->setPalette(palette);
        }
    }
    return QWidget::event(event);
}
