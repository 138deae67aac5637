/*
 * Watches the show and hide events of top-level windows to keep a list of open named windows and a
 * stack of open modal windows. When a window shows, each extension may claim it first; message
 * boxes and input dialogs are then answered automatically from a queue of answers, and each is
 * logged with printLine. Answers are applied through a zero-delay timer, so they run once the
 * event loop turns again after the show event. Windows are held through QPointer, and forgetClosed
 * drops entries whose window was deleted or hidden whenever a window shows or hides.
 */
#include "playback/window_catcher.h"

#include "playback/input_simulation.h"
#include "playback/output.h"
#include "playback/script.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QEvent>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>

namespace playback
{

namespace
{

QString iconName(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Warning:
        return QStringLiteral("warning");
    case QMessageBox::Information:
        return QStringLiteral("information");
    case QMessageBox::Critical:
        return QStringLiteral("critical");
    case QMessageBox::Question:
        return QStringLiteral("question");
    case QMessageBox::NoIcon:
        break;
    }
    return QStringLiteral("none");
}

// The button a person's Return would press: the box's default button, else the push
// button the dialog made default, else its first accepting button.
QAbstractButton *defaultButtonOf(QMessageBox *box)
{
    // Each fallback is tried only when the one before finds nothing; a box with no buttons at all
    // gives null.
    if (QPushButton *button = box->defaultButton())
        return button;
    const QList<QPushButton *> pushButtons = box->findChildren<QPushButton *>();
    for (QPushButton *button : pushButtons) {
        if (button->isDefault())
            return button;
    }
    const QList<QAbstractButton *> buttons = box->buttons();
    for (QAbstractButton *button : buttons) {
        const QMessageBox::ButtonRole role = box->buttonRole(button);
        if (role == QMessageBox::AcceptRole || role == QMessageBox::YesRole)
            return button;
    }
    return buttons.isEmpty() ? nullptr : buttons.first();
}

void pressDialogButton(QDialog *dialog, QDialogButtonBox::StandardButton which)
{
    const auto *buttonBox = dialog->findChild<QDialogButtonBox *>();
    // The standard button is clicked when the dialog's button box has one, so its own handlers
    // run.
    if (QPushButton *button = buttonBox ? buttonBox->button(which) : nullptr)
        button->click();
    // If the dialog is still shown, because there was no such button or its click left it open, it
    // is accepted or rejected directly.
    if (dialog->isVisible())
        which == QDialogButtonBox::Ok ? dialog->accept() : dialog->reject();
}

// Popups, tool tips and menus are parts of a window, not windows a scenario names.
bool isScenarioWindow(const QWidget *widget)
{
    // Popup, ToolTip and other window types fall to default and are never tracked.
    switch (widget->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Drawer:
    case Qt::Tool:
    case Qt::SplashScreen:
        return true;
    default:
        return false;
    }
}

} // namespace

WindowCatcher::WindowCatcher(QObject *parent)
    : QObject(parent)
{
}

QList<QWidget *> WindowCatcher::openWindows() const
{
    QList<QWidget *> result;
    for (const QPointer<QWidget> &window : m_open) {
        // A QPointer turns null when its window is deleted, and a hidden window can remain in
        // m_open, so both are skipped here.
        if (window && window->isVisible())
            result << window.data();
    }
    return result;
}

ModalContext WindowCatcher::innermostModal() const
{
    // Searches from the newest entry back and skips hidden ones; with none open a default
    // ModalContext comes back.
    for (auto it = m_modals.crbegin(); it != m_modals.crend(); ++it) {
        if (it->window && it->window->isVisible())
            return *it;
    }
    return {};
}

std::optional<QString> WindowCatcher::takePdfFile()
{
    // std::exchange hands back the stored name and clears it, so each file is taken once.
    return std::exchange(m_pdfFile, std::nullopt);
}

bool WindowCatcher::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // A spontaneous show or hide is the window system minimising or restoring a window
    // that stays open.
    if ((type == QEvent::Show || type == QEvent::Hide) && !event->spontaneous() && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow() && isScenarioWindow(widget)) {
            if (type == QEvent::Show)
                windowShown(widget);
            else
                windowHidden(widget);
        }
    }
    // Events are only observed, never consumed, so every window still receives its show and hide.
    return QObject::eventFilter(watched, event);
}

void WindowCatcher::windowShown(QWidget *window)
{
    forgetClosed();
    for (const std::unique_ptr<Extension> &extension : extensions()) {
        // A window an extension claims is neither answered here nor added to the open list.
        if (extension->catchShownWindow(window, *this))
            return;
    }
    if (auto *box = qobject_cast<QMessageBox *>(window)) {
        answerMessageBox(box);
        return;
    }
    if (auto *dialog = qobject_cast<QInputDialog *>(window)) {
        answerInputDialog(dialog);
        return;
    }
    // Unnamed windows are not tracked, and the contains check keeps a window shown again from
    // being listed twice.
    if (!window->objectName().isEmpty() && !m_open.contains(window))
        m_open << window;
    if (window->isModal()) {
        // m_stepRunning may be unset, in which case the modal window is recorded as not opened by
        // a step.
        const bool byStep = m_stepRunning && m_stepRunning();
        // The nesting depth of event loops on this thread at the time the window showed is stored
        // with it.
        m_modals << ModalContext { true, window, QThread::currentThread()->loopLevel(), byStep };
        if (m_onModalShown)
            m_onModalShown();
    }
}

void WindowCatcher::windowHidden(QWidget *window)
{
    m_open.removeAll(window);
    forgetClosed();
}

void WindowCatcher::forgetClosed()
{
    m_open.removeAll(nullptr);
    // Modal entries go once their window is deleted or no longer visible.
    m_modals.removeIf([](const ModalContext &modal) { return !modal.window || !modal.window->isVisible(); });
}

void WindowCatcher::answerMessageBox(QMessageBox *box)
{
    printLine(
        QStringLiteral("message %1 %2 %3").arg(quoted(box->windowTitle()), quoted(box->text()), iconName(box->icon())));
    // A queued answer that is the caption of one of the box's buttons presses that button, as
    // the person who wrote the scenario would; any other box takes its default button.
    QAbstractButton *chosen = nullptr;
    // A queued answer is used only when it matches a button caption with its & access markers
    // removed, such as "Yes" for "&Yes"; otherwise it stays queued and the default button is
    // pressed.
    if (!m_answers.empty() && m_answers.front()) {
        for (QAbstractButton *button : box->buttons()) {
            if (QString(button->text()).remove(u'&') == *m_answers.front())
                chosen = button;
        }
        if (chosen)
            m_answers.pop_front();
    }
    // Accepting while the box is still being shown would leave its exec() waiting forever.
    QTimer::singleShot(0, box, [box, chosen = QPointer<QAbstractButton>(chosen)] {
        if (QAbstractButton *button = chosen ? chosen.data() : defaultButtonOf(box))
            button->click();
        // Closing covers a click that did not dismiss the box, or a box with no button to click.
        if (box->isVisible())
            box->close();
    });
}

void WindowCatcher::answerInputDialog(QInputDialog *dialog)
{
    std::optional<QString> answer;
    // Unlike a message box, an input dialog always consumes the front answer; an empty queue or an
    // entry without a value cancels the dialog.
    if (!m_answers.empty()) {
        answer = std::move(m_answers.front());
        m_answers.pop_front();
    }
    printLine(QStringLiteral("input %1 %2 -> %3")
                  .arg(quoted(dialog->windowTitle()), quoted(dialog->labelText()),
                      answer ? quoted(*answer) : QStringLiteral("cancel")));
    QTimer::singleShot(0, dialog, [dialog, answer] {
        if (!answer) {
            pressDialogButton(dialog, QDialogButtonBox::Cancel);
            return;
        }
        if (auto *edit = dialog->findChild<QLineEdit *>()) {
            // Focusing and selecting all first makes the typed answer replace any preset text
            // instead of adding to it.
            edit->setFocus(Qt::OtherFocusReason);
            edit->selectAll();
            typeText(edit, *answer);
        }
        pressDialogButton(dialog, QDialogButtonBox::Ok);
    });
}

} // namespace playback
