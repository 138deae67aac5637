#pragma once

#include "nutrition/follow_up_window.h"
#include "nutrition/parenteral.h"
#include "ui_pep.h"

// Parenteral nutrition: daily volumes and highest rates of the chosen solutions.
class Pep : public FollowUpWindow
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
