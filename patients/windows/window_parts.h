#pragma once

#include <QString>

class QPrinter;
class QPushButton;
class QWidget;

namespace patients
{

// A push button of the patient windows, named for tests and scenarios; never a dialog's default
// button, so that Enter in a list or field does what that control does.
QPushButton *namedButton(const char *name, const QString &text, QWidget *parent);

// A failure the window cannot get past, told under the window's own title.
void warnIn(QWidget *window, const QString &text);

// Asks, under TITLE, where and how PRINTER prints a whole document: a range of pages, a
// selection or the current page would be ignored, so none is offered. False when the user gave up.
bool askToPrintWhole(QPrinter &printer, QWidget *parent, const QString &title);

// What the windows of a patient's records say while no patient is current.
QString noPatientChosen();

} // namespace patients
