#pragma once

#include "desktop/look.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QVariant>

class QWidget;

namespace desktop
{

// The first line of a stale figure's tooltip.
inline constexpr char staleToolTipLine[] = "Исходные данные изменены после расчета: пересчитайте.";

// The closing line of a copy of results whose figures are stale.
inline constexpr char staleCopyLine[] = "Внимание: исходные данные изменены после расчета.";

// The dynamic property that is true on a figure while it is stale; the copy of results and
// scenarios read it.
inline constexpr char staleProperty[] = "staleFigure";

// The dynamic property of an input while the figures computed from it are stale: its text as
// the copy writes it (for a button: whether it was checked) at the computation.
inline constexpr char computedValueProperty[] = "computedValue";

// What a computation reads from INPUT, as one text to compare: a text box's or a list's text,
// whether a button is checked, a spin box's or a text area's text, a label's caption (a figure
// of another computation that this one reads).
QString inputState(const QWidget *input);

// The figures a window's computations wrote, each with the inputs it was computed from. The
// programs recompute only on a button, so a figure may stand beside an input that was changed
// after it: such a figure is stale. It keeps its text, takes the stale look (desktop/look.h)
// and its tooltip begins with staleToolTipLine, until it is recomputed, its inputs are put
// back as they were, or its text is replaced (a reset that empties it). A computation that
// writes nothing (a stop with a message) changes nothing here.
class StaleFigures : public QObject
{
    Q_OBJECT

public:
    explicit StaleFigures(QObject *parent = nullptr);

    // After a computation that read INPUTS (text boxes, lists, option buttons, check boxes,
    // spin boxes, text areas) and wrote OUTPUTS as they show now: those outputs are current.
    // An output an earlier computation wrote now belongs to this one. A computation that builds
    // on the figures of an earlier one (a model set up before) names one of them in BASIS: the
    // inputs of that one count too, as they were when it was computed.
    void computed(const QList<QWidget *> &inputs, const QList<QWidget *> &outputs, QWidget *basis = nullptr);

    // Whether OUTPUT is marked stale now.
    static bool isStale(const QWidget *output);

    // Marks the outputs again by the state of their inputs now: after a change that no signal
    // of the input tells (a label that another computation writes).
    void recheck();

signals:
    // OUTPUT was marked stale, or current again: a window shows what goes with its figures
    // (a chart of them drawn grey, a report of them held back).
    void marked(QWidget *output, bool stale);

private:
    struct Input {
        QPointer<QWidget> widget;
        QString state;
        QVariant copyValue;
    };
    struct Output {
        QPointer<QWidget> widget;
        QString text;
    };
    struct Computation {
        QList<Input> inputs;
        QList<Output> outputs;
    };
    void watch(QWidget *input);
    // Marks the outputs by the state of their inputs and texts now: on every change of a
    // watched input, and once more after the handler that changed it has returned (a reset may
    // empty the outputs after the inputs).
    void changed();
    void refresh();
    void mark(QWidget *output, bool stale);
    static bool changedSince(const Computation &computation);

    QList<Computation> m_computations;
    QHash<const QWidget *, StaleLook> m_saved;
    QList<QPointer<QWidget>> m_watched;
    bool m_refreshQueued = false;
};

} // namespace desktop
