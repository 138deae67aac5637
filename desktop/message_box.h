#pragma once

#include "desktop/outcome.h"

class QWidget;

namespace desktop
{

// The one place where a program shows a computation's box: modal, one OK button; returns
// when the user closes it.
void ShowMessage(QWidget *parent, const Message &message);

} // namespace desktop
