#pragma once

#include "dosing/dopamine_calculator.h"
#include "shell/calculator_window.h"
#include "ui_form2.h"

#include <initializer_list>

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
    // The concentration's captions take the room of every mode's; each calculator's results
    // are bound to their labels.
    void bindResults();
    void leaveUnusedOutOfCopy();
    static void emptyTextBoxes(std::initializer_list<QLineEdit *> textBoxes);

    Ui::Form2 ui;
    OutputBindings<dopamine_calculator::RateOutputs> m_rateOutputs;
    OutputBindings<dopamine_calculator::DoseOutputs> m_doseOutputs;
    OutputBindings<dopamine_calculator::ConcentrationOutputs> m_concentrationOutputs;
};
