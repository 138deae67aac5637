#pragma once

#include "shell/calculator_window.h"

// A nutrition window that computes from the needs trof1 runs for it: its figures go stale when
// those needs are computed again to other values, as when one of its own inputs changes.
class FollowUpWindow : public CalculatorWindow
{
    Q_OBJECT

public:
    using CalculatorWindow::CalculatorWindow;

protected:
    QList<QWidget *> inputsOf(const QList<QWidget *> &outputs) const override;
};
