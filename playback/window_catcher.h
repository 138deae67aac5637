#pragma once

#include "playback/extension.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <functional>
#include <optional>

class QInputDialog;
class QMessageBox;

namespace playback
{

// A modal window that playback goes on inside of (a help or about window).
struct ModalContext {
    bool present = false;
    QPointer<QWidget> window;
    int loopLevel = 0; // event loop level at which it was shown
    bool openedByStep = false; // a scenario step was running when it opened, and resumes when it closes

    bool isClosed() const { return present && (!window || !window->isVisible()); }
};

// Watches every top-level window the program shows: keeps the open windows in the order
// they were opened, answers message and input boxes as they open, hands windows that an
// extension knows (print previews) to it, and tells the runner when playback has to go on
// inside a modal window.
class WindowCatcher : public QObject, public Host
{
    Q_OBJECT
public:
    explicit WindowCatcher(QObject *parent = nullptr);

    // The named windows that are open, in the order they were opened.
    QList<QWidget *> openWindows() const;

    // Called when playback must go on inside a modal window that has just opened.
    void setOnModalShown(std::function<void()> onModalShown) { m_onModalShown = std::move(onModalShown); }
    // Whether a scenario step is on the stack (so a modal opened now is the step's own doing).
    void setStepRunning(std::function<bool()> stepRunning) { m_stepRunning = std::move(stepRunning); }
    // The innermost modal window playback is going on inside, if any.
    ModalContext innermostModal() const;

    // Answers for the next input boxes: a text to type, or nothing to cancel; a text that is
    // the caption of a button of a message box answers that box.
    void queueAnswer(std::optional<QString> answer) { m_answers.push_back(std::move(answer)); }
    void setPdfFile(const QString &file) { m_pdfFile = file; }
    std::optional<QString> takePdfFile() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void windowShown(QWidget *window);
    void windowHidden(QWidget *window);
    void answerMessageBox(QMessageBox *box);
    void answerInputDialog(QInputDialog *dialog);
    void forgetClosed();

    QList<QPointer<QWidget>> m_open;
    QList<ModalContext> m_modals;
    std::deque<std::optional<QString>> m_answers;
    std::optional<QString> m_pdfFile;
    std::function<void()> m_onModalShown;
    std::function<bool()> m_stepRunning;
};

} // namespace playback
