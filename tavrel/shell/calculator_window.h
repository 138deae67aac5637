#pragma once

#include "desktop/look.h"
#include "desktop/outcome.h"
#include "shell/emptied_outputs.h"
#include "shell/outcome.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

namespace desktop
{
class StaleFigures;
}

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;

// One output of a window, named once: the control that shows it (a label, text box or list),
// the field of its computation's Outputs that it shows, the tooltip that says how it is worked
// out, and the texts it keeps room for from the start. An empty tooltip or room is none.
template <class Outputs> struct OutputBinding {
    QWidget *control;
    std::optional<QString> Outputs::*field;
    QString tooltip;
    QStringList room;
};

// A window's outputs of one computation. The window sizes, sets the tooltips of, writes and
// empties them through this table alone, so that no output is forgotten in one of the four.
template <class Outputs> using OutputBindings = QList<OutputBinding<Outputs>>;

class LookKeeper;

// Common ground of tavrel's calculator windows: the window maps its controls to the named
// inputs of its computation and writes the named outputs back. Every list of the window
// keeps a typed text as typed: only a pick raises its pick event. Each control takes its look
// (window_look) as it is polished, before anything measures it.
class CalculatorWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CalculatorWindow(QWidget *parent = nullptr);

    // The controls the window's computation writes its figures into, in the form's order:
    // those the form gives the role "output" and values handed back by an auxiliary input;
    // a window whose figures look otherwise adds its own.
    virtual QList<QWidget *> outputFields() const;

    // How many outputs of the window's computations no binding of its tables names: a field
    // added to an Outputs and not to the window's table shows here.
    int unboundOutputs() const { return m_unboundOutputs; }
    // The outputs the window names as its key figures (desktop::keyFigureProperty), and how many
    // key figures it names that no binding of its tables shows.
    QList<QWidget *> keyFigures() const;
    int unboundKeyFigures() const { return m_unboundKeyFigures; }

    // Whether an input the doctor has typed into, picked or checked differs from what it was
    // when a computation last read it (or at the opening, when none has).
    bool holdsTypedInputs() const;

    // Runs the window's computation from the inputs it shows, as its compute button does; a
    // window that computes at each pick, or has several computations, runs none.
    void computeAgain();

protected:
    // Takes a table of bindings: gives each control its room, before the window first shows,
    // and its tooltip; the controls of the KEYFIGURES, the outputs that say what the computation
    // came to, become the window's key figures. Call it before the window takes its size from
    // its layout.
    template <class Outputs>
    void bindOutputs(const OutputBindings<Outputs> &bindings,
        std::initializer_list<std::optional<QString> Outputs::*> keyFigures = {})
    {
        QList<std::optional<QString> Outputs::*> bound;
        for (const OutputBinding<Outputs> &binding : bindings) {
            holdRoom(binding.control, binding.room);
            if (!binding.tooltip.isEmpty())
                binding.control->setToolTip(binding.tooltip);
            if (!bound.contains(binding.field))
                bound << binding.field;
        }
        m_unboundOutputs += int(outputCount<Outputs>()) - int(bound.size());
        for (std::optional<QString> Outputs::*key : keyFigures) {
            const auto binding = std::find_if(bindings.cbegin(), bindings.cend(),
                [key](const OutputBinding<Outputs> &each) { return each.field == key; });
            if (binding == bindings.cend())
                ++m_unboundKeyFigures;
            else
                markKeyFigure(binding->control);
        }
    }
    // Writes each output of OUT that the computation set into its control (see write()).
    template <class Outputs> void write(const OutputBindings<Outputs> &bindings, const Outputs &out)
    {
        for (const OutputBinding<Outputs> &binding : bindings)
            writeText(binding.control, out.*binding.field);
    }
    // Empties every control of the table, as "сбросить" does: nothing was computed.
    template <class Outputs> void emptyOutputs(const OutputBindings<Outputs> &bindings)
    {
        for (const OutputBinding<Outputs> &binding : bindings)
            emptyText(binding.control);
    }

    // Writes one named output of an Outcome when the computation set it; an empty text
    // empties the control. The output fields a handler writes are current with the inputs
    // of its computation (inputsOf) until one of them changes: then they are stale.
    void write(QLabel *control, const std::optional<QString> &text);
    void write(QLineEdit *control, const std::optional<QString> &text);
    void write(QComboBox *control, const std::optional<QString> &text);
    // The inputs of the computation that wrote OUTPUTS: every input of the window; a window of
    // several computations names each one's.
    virtual QList<QWidget *> inputsOf(const QList<QWidget *> &outputs) const;
    // Shows an Outcome's message, if any: call after its outputs are written.
    void showMessage(const std::optional<desktop::Message> &message);
    // Shows an Outcome's message, then gives the focus to the control of the missing input
    // it asks for (`controls` pairs the computation's inputs with the window's controls).
    template <class Outputs, class Field>
    void showMessage(
        const desktop::Outcome<Outputs, Field> &outcome, std::initializer_list<std::pair<Field, QWidget *>> controls)
    {
        showMessage(outcome.message);
        for (const auto &[field, control] : controls) {
            if (outcome.focus == field)
                focusOn(control);
        }
    }
    // Raises and activates this window and gives `control` the focus.
    void focusOn(QWidget *control);
    // The exit button: Esc presses it (with no list's drop-down open).
    void setCancelButton(QAbstractButton *button);
    // The button of the window's one computation (computeAgain).
    void setComputeButton(QAbstractButton *button) { m_computeButton = button; }

    // Looks of this window's own, given before the form's controls are first measured (right
    // after the form is made): the window's colour, the look of every control with ROLE, and
    // one control's look in place of the one its role gives.
    void setWindowColour(const QColor &colour);
    void setRoleLook(const QByteArray &role, const desktop::Look &look);
    void setOwnLook(QWidget *control, const desktop::Look &look);
    // Gives CONTROL its look again once a property its look follows has changed.
    void giveLook(QWidget *control);

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    static void holdRoom(QWidget *control, const QStringList &room);
    static void markKeyFigure(QWidget *control);
    void writeText(QWidget *control, const std::optional<QString> &text);
    static void emptyText(QWidget *control);

    friend class LookKeeper;

    void noteWritten(QWidget *control);
    // Keeps the state of INPUTS as the computation read them.
    void keepInputsAsComputed(const QList<QWidget *> &inputs);
    // From now on notes each input the doctor types into, picks or checks.
    void noteTyping();
    // Ends the computation whose outputs were written: by the message it shows, else once its
    // handler has returned. One that wrote figures and shows no message goes on the current
    // patient's journal.
    void recordComputation(bool withMessage);

    QAbstractButton *m_cancelButton = nullptr;
    QAbstractButton *m_computeButton = nullptr;
    desktop::StaleFigures *m_staleFigures = nullptr;
    QList<QWidget *> m_written;
    QHash<const QWidget *, QString> m_inputsAsComputed;
    QSet<const QWidget *> m_typedInto;
    bool m_inputsKept = false;
    QHash<QByteArray, desktop::Look> m_roleLooks;
    QHash<const QWidget *, desktop::Look> m_ownLooks;
    QColor m_windowColour;
    bool m_recordQueued = false;
    int m_unboundOutputs = 0;
    int m_unboundKeyFigures = 0;
};
