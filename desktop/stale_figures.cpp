/*
 * Tracks which output figures were computed from inputs that have changed since. computed records,
 * for one computation, each input's state and its value as a copy would write it, plus each
 * output's text, and connects the inputs' change signals. changed and recheck call refresh, which
 * marks an output stale only while an input differs and its text is still the one computed. mark
 * keeps the output's look and tooltip in step with that. refresh also sets computedValueProperty
 * on the inputs, so a copy writes the inputs of stale figures as they were.
 */
#include "desktop/stale_figures.h"

#include "desktop/plausibility_hint.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimer>
#include <QVariant>

#include <algorithm>

namespace desktop
{

namespace
{

const QString &staleLine()
{
    static const QString line = QString::fromUtf8(staleToolTipLine);
    return line;
}

// Gives the state compared at each refresh: a button gives "1" or "0", a list without an edit
// field gives its index and text together, and any other widget type gives an empty text, which
// never counts as changed.
QString stateOf(const QWidget *input)
{
    if (auto edit = qobject_cast<const QLineEdit *>(input))
        return edit->text();
    // A list with an edit field is read by its text: its index stays where it was when a
    // text is written or typed, and may differ for the same text.
    if (auto list = qobject_cast<const QComboBox *>(input))
        return list->isEditable() ? list->currentText()
                                  : QString::number(list->currentIndex()) + u'\n' + list->currentText();
    if (auto button = qobject_cast<const QAbstractButton *>(input))
        return button->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto spin = qobject_cast<const QAbstractSpinBox *>(input))
        return spin->text();
    if (auto box = qobject_cast<const QPlainTextEdit *>(input))
        return box->toPlainText();
    if (auto label = qobject_cast<const QLabel *>(input))
        return label->text();
    return QString();
}

// INPUT as the copy of results writes it: as it shows, with the mark of an improbable value.
// A figure read from elsewhere (a label, a read-only box) is no input of a copy: it is written
// as it shows.
QVariant copyValueOf(const QWidget *input)
{
    // A label gives an invalid variant, so refresh clears computedValueProperty on it and the copy
    // writes it as shown.
    if (qobject_cast<const QLabel *>(input))
        return QVariant();
    auto marked = [](const QLineEdit *edit) {
        return edit->displayText() + (shownHint(edit).isEmpty() ? QString() : QStringLiteral(" (!)"));
    };
    if (auto edit = qobject_cast<const QLineEdit *>(input))
        return edit->isReadOnly() ? QVariant() : marked(edit);
    if (auto list = qobject_cast<const QComboBox *>(input))
        return list->lineEdit() ? marked(list->lineEdit()) : list->currentText();
    // A bool, which the copy reads back as whether the button was checked when the figures were
    // computed.
    if (auto button = qobject_cast<const QAbstractButton *>(input))
        return button->isChecked();
    if (auto box = qobject_cast<const QPlainTextEdit *>(input))
        return box->toPlainText().simplified();
    return stateOf(input);
}

QString textOf(const QWidget *output)
{
    if (auto edit = qobject_cast<const QLineEdit *>(output))
        return edit->text();
    if (auto list = qobject_cast<const QComboBox *>(output))
        return list->currentText();
    // Any other output is read by its "text" property. A widget without one gives an empty text,
    // which refresh never marks stale.
    return output->property("text").toString();
}

} // namespace

QString inputState(const QWidget *input)
{
    return stateOf(input);
}

StaleFigures::StaleFigures(QObject *parent)
    : QObject(parent)
{
}

bool StaleFigures::isStale(const QWidget *output)
{
    return output && output->property(staleProperty).toBool();
}

void StaleFigures::computed(const QList<QWidget *> &inputs, const QList<QWidget *> &outputs, QWidget *basis)
{
    // When BASIS is an output of an earlier computation, the new one takes over that computation's
    // inputs, so a change to them also makes the derived figures stale. If several match, the last
    // one in the list wins.
    Computation computation;
    for (const Computation &earlier : std::as_const(m_computations)) {
        if (basis && std::any_of(earlier.outputs.cbegin(), earlier.outputs.cend(), [basis](const Output &output) {
                return output.widget == basis;
            }))
            computation.inputs = earlier.inputs;
    }
    // Outputs that are recomputed now, or whose widget is gone, leave their earlier computations,
    // and a computation left with no outputs is dropped.
    for (Computation &earlier : m_computations) {
        earlier.outputs.removeIf(
            [&outputs](const Output &output) { return !output.widget || outputs.contains(output.widget.data()); });
    }
    m_computations.removeIf([](const Computation &computation) { return computation.outputs.isEmpty(); });

    for (QWidget *input : inputs) {
        computation.inputs.append({ input, stateOf(input), copyValueOf(input) });
        watch(input);
    }
    for (QWidget *output : outputs)
        computation.outputs.append({ output, textOf(output) });
    m_computations.append(computation);
    refresh();
}

void StaleFigures::watch(QWidget *input)
{
    // One connection per input, however often it is computed from.
    if (m_watched.contains(input))
        return;
    m_watched << input;
    if (auto edit = qobject_cast<QLineEdit *>(input)) {
        connect(edit, &QLineEdit::textChanged, this, &StaleFigures::changed);
    } else if (auto list = qobject_cast<QComboBox *>(input)) {
        // Both signals are connected because an editable list can change its text without changing
        // its index.
        connect(list, &QComboBox::currentIndexChanged, this, &StaleFigures::changed);
        connect(list, &QComboBox::currentTextChanged, this, &StaleFigures::changed);
    } else if (auto button = qobject_cast<QAbstractButton *>(input)) {
        connect(button, &QAbstractButton::toggled, this, &StaleFigures::changed);
    } else if (auto spin = qobject_cast<QSpinBox *>(input)) {
        connect(spin, &QSpinBox::textChanged, this, &StaleFigures::changed);
    } else if (auto spin = qobject_cast<QDoubleSpinBox *>(input)) {
        connect(spin, &QDoubleSpinBox::textChanged, this, &StaleFigures::changed);
    } else if (auto box = qobject_cast<QPlainTextEdit *>(input)) {
        connect(box, &QPlainTextEdit::textChanged, this, &StaleFigures::changed);
    }
}

void StaleFigures::recheck()
{
    refresh();
}

void StaleFigures::changed()
{
    refresh();
    // Runs refresh at once and again when control returns to the event loop, so changes made later
    // in the same pass of handlers are also seen. m_refreshQueued keeps at most one refresh
    // pending.
    if (m_refreshQueued)
        return;
    m_refreshQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_refreshQueued = false;
        refresh();
    });
}

bool StaleFigures::changedSince(const Computation &computation)
{
    for (const Input &input : computation.inputs) {
        if (input.widget && stateOf(input.widget) != input.state)
            return true;
    }
    return false;
}

void StaleFigures::refresh()
{
    // An input shared by several computations keeps the copy value from the first computation, in
    // list order, that has a stale output.
    QHash<QWidget *, QVariant> computedValues;
    for (Computation &computation : m_computations) {
        bool anyStale = false;
        const bool inputsChanged = changedSince(computation);
        for (const Output &output : computation.outputs) {
            if (!output.widget)
                continue;
            // A text that is no longer the one computed (a reset emptied it) is no figure of
            // this computation any more.
            const bool stale = inputsChanged && textOf(output.widget) == output.text && !output.text.isEmpty();
            mark(output.widget, stale);
            anyStale = anyStale || stale;
        }
        for (const Input &input : computation.inputs) {
            if (input.widget && anyStale && !computedValues.contains(input.widget))
                computedValues.insert(input.widget, input.copyValue);
        }
    }
    // The copy writes the inputs of stale figures as they were computed from.
    for (const Computation &computation : std::as_const(m_computations)) {
        // Every input of every computation is written. An input behind no stale figure gets an
        // invalid variant, which clears the property, so the copy reads it live.
        for (const Input &input : computation.inputs) {
            if (input.widget)
                input.widget->setProperty(computedValueProperty, computedValues.value(input.widget));
        }
    }
}

void StaleFigures::mark(QWidget *output, bool stale)
{
    // Returns at once when the state is unchanged, so the look is saved only once and the tooltip
    // line is added only once.
    if (isStale(output) == stale)
        return;
    output->setProperty(staleProperty, stale);
    QString tip = output->toolTip();
    if (stale) {
        m_saved.insert(output, StaleLook(output));
        output->setToolTip(tip.isEmpty() ? staleLine() : staleLine() + u'\n' + tip);
    } else {
        m_saved.take(output).restore(output);
        // Strips the stale line, plus the line break after it when other text follows. A tip that
        // holds only the stale line becomes empty.
        if (tip.startsWith(staleLine()))
            tip.remove(0, staleLine().size() + (tip.size() > staleLine().size() ? 1 : 0));
        output->setToolTip(tip);
    }
    emit marked(output, stale);
}

} // namespace desktop
