#pragma once

#include "shell/calculator_window.h"
#include "ui_spit.h"

// Mixed nutrition: an enteral formula with parenteral solutions for the rest.
class Spit : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit Spit(QWidget *parent = nullptr);

private:
    void Command1Click();

    Ui::spit ui;
};
