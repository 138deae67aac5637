/*
 * Declares the acute blood-loss window, whose compute and reset buttons run Command1Click and
 * Command2Click, with its outputs bound through m_outputs.
 */
#pragma once

#include "fluid_therapy/acute_blood_loss.h"
#include "shell/calculator_window.h"
#include "ui_hemorrfrm.h"

// Replacement of an acute blood loss.
class HemorrFrm : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit HemorrFrm(QWidget *parent = nullptr);

private:
    void Command1Click();
    void Command2Click();

    Ui::hemorrfrm ui;
    OutputBindings<acute_blood_loss::Outputs> m_outputs;
};
