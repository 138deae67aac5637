#pragma once

#include "nutrition/nutrition_needs.h"
#include "shell/calculator_window.h"
#include "ui_trof1.h"

// Nutrition needs from the patient's data and clinical factors; opens the follow-ups.
class Trof1 : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit Trof1(QWidget *parent = nullptr);

    trofic::NeedsInputs needsInputs() const;
    // As "подсчет": the needs from the current inputs into the outputs and the run's
    // record. False when it stopped with a message.
    bool computeNeeds();

private:
    QWidget *inputOf(trofic::NeedsInput input) const;
    void Command2Click();

    Ui::trof1 ui;
};
