#pragma once

#include "fluid_therapy/intraoperative_infusion.h"
#include "shell/calculator_window.h"
#include "ui_infus1frm.h"

// Infusion for the time of an operation, split into crystalloids, colloids and blood products.
class Infus1Frm : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit Infus1Frm(QWidget *parent = nullptr);

private:
    // The lists' starting prompts, which "сбросить" sets back too.
    void writeStartingTexts();
    void Command1Click();
    void Command2Click();

    Ui::infus1frm ui;
    OutputBindings<intraoperative_infusion::Outputs> m_outputs;
};
