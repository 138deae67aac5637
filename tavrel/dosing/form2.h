#pragma once

#include "dosing/dopamine_calculator.h"
#include "shell/calculator_window.h"
#include "ui_form2.h"

// Three dopamine calculators side by side, and the way to the dose-band reference.
class Form2 : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit Form2(QWidget *parent = nullptr);

private:
    void computeColumn(DopamineCalculator::Column column);
    void resetColumn(DopamineCalculator::Column column);
    void Combo1Click();
    void Command7Click();

    Ui::Form2 ui;
};
