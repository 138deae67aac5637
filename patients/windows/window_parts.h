#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace patients
{

// A push button of the patient windows, named for tests and scenarios; never a dialog's default
// button, so that Enter in a list or field does what that control does.
QPushButton *namedButton(const char *name, const QString &text, QWidget *parent);

// A failure the window cannot get past, told under the window's own title.
void warnIn(QWidget *window, const QString &text);

// What the windows of a patient's records say while no patient is current.
QString noPatientChosen();

} // namespace patients
