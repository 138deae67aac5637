#pragma once

#include "fluid_therapy/balance_plan.h"
#include "shell/calculator_window.h"
#include "ui_infusfrm.h"

// Infusion plan with the previous day's water balance carried over.
class InfusFrm : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit InfusFrm(QWidget *parent = nullptr);

private:
    // The breathing and hours lists' starting texts, which "сбросить" sets back too.
    void writeStartingTexts();
    void Command1Click();
    void Command2Click();
    void Combo2Click();
    void Combo3Click();

    Ui::infusFrm ui;
    OutputBindings<balance_plan::Outputs> m_outputs;
};
