/*
 * Declares the about window, a CalculatorWindow built from its form.
 */
#pragma once

#include "shell/calculator_window.h"
#include "ui_authfrm.h"

// The about window.
class AuthFrm : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit AuthFrm(QWidget *parent = nullptr);

private:
    Ui::authFrm ui;
};
