#pragma once

#include <QString>

#include <functional>
#include <optional>

class QAction;
class QLineEdit;
class QWidget;

namespace desktop
{

// The object name of the sign markImplausibleValues puts inside a text box (an action in
// the box's trailing position, its tooltip the hint). The copy of results and scenarios
// read the sign by this name.
inline constexpr char plausibilityHintName[] = "plausibilityHint";

// The sign of EDIT, shown or not; nullptr when it has none yet (or there is no EDIT).
QAction *hintSignOf(const QLineEdit *edit);

// The hint EDIT shows now; empty when no sign shows.
QString shownHint(const QLineEdit *edit);

// What values of a quantity an adult intensive-care patient plausibly has; a row of a
// program's table of plausible ranges.
struct PlausibleRange {
    const char *quantity;
    const char *unit; // as the hint writes it after the upper bound: "кг", "°C", "в минуту"
    double lowest;
    double highest;
};

// Reads a field's text by the program's own rule; empty for a text that is no number.
using NumberReader = std::function<std::optional<double>(const QString &text)>;

// "Необычное значение: ожидается от 30 до 250 кг. Проверьте ввод." for RANGE, the bounds in
// the regional format.
QString plausibilityHintText(const PlausibleRange &range);

// Shows a warning sign inside the right edge of FIELD (a text box or an editable list)
// whenever its text reads as a number outside RANGE, bounds included in the range, with
// plausibilityHintText as its tooltip; an empty or unreadable text shows none. The sign
// follows every change of the text, typed, pasted or written. It blocks nothing and
// changes neither the text nor the field's size or colours.
void markImplausibleValues(QWidget *field, const PlausibleRange &range, NumberReader read);

// Shows the same sign inside FIELD with HINT as its tooltip, or hides it when there is no
// HINT: for a warning the window works out itself.
void showWarningSign(QWidget *field, const std::optional<QString> &hint);

} // namespace desktop
