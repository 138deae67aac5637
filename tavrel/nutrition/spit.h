#pragma once

#include "nutrition/follow_up_window.h"
#include "nutrition/mixed.h"
#include "ui_spit.h"

// Mixed nutrition: an enteral formula with parenteral solutions for the rest.
class Spit : public FollowUpWindow
{
    Q_OBJECT

public:
    explicit Spit(QWidget *parent = nullptr);

private:
    void Command1Click();

    Ui::spit ui;
    OutputBindings<trofic::MixedOutputs> m_outputs;
};
