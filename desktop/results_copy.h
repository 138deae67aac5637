#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace desktop
{

// The output fields of a window as it is now (those that hold no text are left out of a copy).
using OutputFields = std::function<QList<QWidget *>()>;

// The dynamic property that names a control's caption in a copy where the form's layout
// does not say it plainly (a caption shared by a grid of figures, a figure that holds its
// own caption: an empty text).
inline constexpr char copyCaptionProperty[] = "copyCaption";

// The dynamic property that gives a figure's text in a copy where the window shows a
// passing value in its place (the workbench's chart read-outs follow the pointer after a
// pick, the copy holds the picked point's).
inline constexpr char copyTextProperty[] = "copyText";

// The dynamic property that leaves an input out of a copy while it is true: a section of the
// window that has not been used (its figures are empty) would give captions with nothing beside them.
inline constexpr char copyLeftOutProperty[] = "copyLeftOut";

// The dynamic property that makes an output field one of its window's key figures: the few
// figures that say what a computation came to, shown beside the window's title where the
// computation is listed (a patient's journal). Set where the window names its outputs.
inline constexpr char keyFigureProperty[] = "keyFigure";

// Figures a window shows in no text field (bars of a chart), as "caption: value" lines.
using ExtraLines = std::function<QStringList()>;
// Whether those lines are the window's key figures.
enum class ExtraLinesAre { Figures, KeyFigures };

// Gives WINDOW the shortcut Ctrl+Shift+C and the context-menu item "Копировать результаты"
// on its background: both put resultsText, stamped with clockNow() (desktop/clock.h), on the
// clipboard as plain text. Nothing is stored.
void enableResultsCopy(QWidget *window, OutputFields outputs, ExtraLines extraLines = {},
    ExtraLinesAre extraLinesAre = ExtraLinesAre::Figures);

// WINDOW's key figures as lines of its copy ("Объем инфузии, мл: 2460"): each output with
// keyFigureProperty that holds a text (only those among WRITTEN, when it is given), then the
// extra lines when they are key figures; none for a window without enableResultsCopy.
QStringList keyFigureLines(const QWidget *window, const QList<QWidget *> &written = {});

// The copy of WINDOW's figures for the patient's record: the title with MOMENT (regional
// format), then "caption: value" for every input the window shows in its tab order (a group
// of options gives its chosen one, a check box only when checked) and for every output that
// holds a text, then EXTRALINES, then staleCopyLine when a figure is stale (the inputs then as
// they were at the computation, desktop/stale_figures.h); every page of a page control counts,
// whichever is in front. A caption is the control's copyCaptionProperty, else the label the
// control is read by: its buddy, else the label before it in its row, else the one above it
// (on its own page); a short unit label right after it is added.
QString resultsText(
    QWidget *window, const QList<QWidget *> &outputs, const QDateTime &moment, const QStringList &extraLines = {});

// The copy of WINDOW's results as Ctrl+Shift+C gives it, stamped with MOMENT; empty for a window
// without enableResultsCopy. With CAPTIONS, also the caption of each line after the title as the
// window gave it: empty for a line without one (a chosen option), null for a line given whole
// (a chart's extra line, the line of stale figures), whose caption the window does not know.
QString resultsCopyText(const QWidget *window, const QDateTime &moment, QStringList *captions = nullptr);

// The inputs of WINDOW as a copy reads them, in its tab order, each as its control's object
// name and text: a text box's or list's text, "1" or "0" for an option or a check box. Controls
// without an object name are left out. Empty for a window without enableResultsCopy.
QList<std::pair<QString, QString>> inputTexts(const QWidget *window);

// Gives WINDOW's inputs the TEXTS inputTexts read, by object name, as the doctor would: a text
// box's text, a list's item picked (its pick reported), an option or check box clicked where
// its state differs. The texts first, then the picks and clicks (a window that computes at a
// pick reads the texts), then the texts a pick changed again. Names the window has no input of
// are passed over.
void restoreInputTexts(QWidget *window, const QList<std::pair<QString, QString>> &texts);

} // namespace desktop
