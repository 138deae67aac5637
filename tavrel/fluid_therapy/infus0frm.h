#pragma once

#include "fluid_therapy/infusion_plan.h"
#include "shell/calculator_window.h"
#include "ui_infus0frm.h"

// Infusion plan without the previous day's water balance.
class Infus0Frm : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit Infus0Frm(QWidget *parent = nullptr);

private:
    // The lists' starting texts, which "сбросить" sets back too.
    void writeStartingTexts();
    void Command1Click();
    void Command2Click();
    void Combo2Click();

    Ui::infus0frm ui;
    OutputBindings<infusion_plan::Outputs> m_outputs;
};
