#pragma once

#include "nutrition/needs_source.h"
#include "nutrition/nutrition_needs.h"
#include "shell/calculator_window.h"
#include "ui_trof1.h"

// Nutrition needs from the patient's data and clinical factors; opens the follow-ups,
// which run the needs here while the window is shown.
class Trof1 : public CalculatorWindow, public trofic::NeedsSource
{
    Q_OBJECT

public:
    explicit Trof1(QWidget *parent = nullptr);
    ~Trof1() override;

    trofic::NeedsRun runNeedsNow() override;

protected:
    // What the needs are computed from: the kind of nutrition chosen below them is none of it.
    QList<QWidget *> inputsOf(const QList<QWidget *> &outputs) const override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    trofic::NeedsInputs needsInputs() const;
    // As "подсчет": the needs from the current inputs into the outputs and the record of
    // the needs. False when it stopped with a message.
    bool computeNeeds();
    QWidget *inputOf(trofic::NeedsInput input) const;
    void Command2Click();

    Ui::trof1 ui;
    OutputBindings<trofic::NeedsOutputs> m_outputs;
};
