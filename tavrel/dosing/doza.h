#pragma once

#include "dosing/dose_calculator.h"
#include "shell/calculator_window.h"
#include "ui_doza.h"

#include <array>

class QLineEdit;

// The dose calculator: the mode picked in the list decides the inputs and the formula.
class Doza : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit Doza(QWidget *parent = nullptr);

private:
    void Combo1Click();
    void Command1Click();
    std::array<QLineEdit *, 4> inputs() const;
    void holdEveryModesTexts();
    void writeTexts(const dose_calculator::Outputs &out);

    Ui::doza ui;
};
