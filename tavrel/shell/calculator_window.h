#pragma once

#include "shell/form_update.h"

#include <QStringList>
#include <QWidget>

class QAbstractButton;
class QComboBox;

// Common ground of tavrel's calculator windows: the window's texts go to a computation
// by control name and its FormUpdate comes back to the controls.
class CalculatorWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CalculatorWindow(QWidget *parent = nullptr);

protected:
    // The text of each named control (text box, list or label).
    FormTexts texts(const QStringList &controls) const;
    // Writes the update's texts, then shows its message, if any.
    void apply(const FormUpdate &update);
    // The exit button: Esc presses it.
    void setCancelButton(QAbstractButton *button);
    // A list whose typed text stays as typed: only a pick raises its pick event.
    void keepTypedText(QComboBox *list);
};
