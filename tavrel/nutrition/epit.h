/*
 * Declares the window; the constructor connects Command1Click to Command1 and the window's close
 * to Command2.
 */
#pragma once

#include "nutrition/enteral.h"
#include "nutrition/follow_up_window.h"
#include "ui_epit.h"

// Enteral nutrition with a balanced formula.
class Epit : public FollowUpWindow
{
    Q_OBJECT

public:
    explicit Epit(QWidget *parent = nullptr);

private:
    void Command1Click();

    Ui::epit ui;
    OutputBindings<trofic::EnteralOutputs> m_outputs;
};
