#pragma once

#include "nutrition/parenteral.h"
#include "shell/calculator_window.h"
#include "ui_pep.h"

// Parenteral nutrition: daily volumes and highest rates of the chosen solutions.
class Pep : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit Pep(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Command1Click();

    Ui::pep ui;
    OutputBindings<trofic::ParenteralOutputs> m_outputs;
};
