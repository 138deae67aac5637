#pragma once

#include "fluids/outcome.h"

class QWidget;

// The one place where the workbench shows a message box: modal, one OK button.
void ShowMessage(QWidget *parent, const Message &message);
