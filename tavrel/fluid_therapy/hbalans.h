#pragma once

#include "fluid_therapy/water_balance.h"
#include "shell/calculator_window.h"
#include "ui_hbalans.h"

#include <QButtonGroup>

// Water balance of a period of hours.
class Hbalans : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit Hbalans(QWidget *parent = nullptr);

private:
    void Command1Click();
    void Command2Click();

    Ui::hbalans ui;
    OutputBindings<water_balance::Outputs> m_outputs;
    // The options of the frame "Дыхание", identified by the breathing they stand for.
    QButtonGroup m_breathing;
};
