#pragma once

#include "shell/calculator_window.h"
#include "ui_form2.h"

// Three dopamine calculators side by side, and the way to the dose-band reference.
class Form2 : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit Form2(QWidget *parent = nullptr);

protected:
    QList<QWidget *> inputsOf(const QList<QWidget *> &outputs) const override;

private:
    void computeRate();
    void computeDose();
    void computeConcentration();
    void Combo1Click();
    void Command7Click();
    void holdResultSizes();
    void leaveUnusedOutOfCopy();

    Ui::Form2 ui;
};
