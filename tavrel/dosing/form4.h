#pragma once

#include "shell/calculator_window.h"
#include "ui_form4.h"

// The dopamine reference chooser: opens the page of the dose band picked in the list.
class Form4 : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit Form4(QWidget *parent = nullptr);

private:
    void Command2Click();

    Ui::Form4 ui;
};
