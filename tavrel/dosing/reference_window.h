#pragma once

#include "shell/calculator_window.h"
#include "ui_reference_window.h"

// One page of the dopamine reference: a fixed text in a window of its own, named after
// the page (Form1, Form3, Form5, Form6, Form7).
class ReferenceWindow : public CalculatorWindow
{
    Q_OBJECT

public:
    explicit ReferenceWindow(const QString &pageWindow, QWidget *parent = nullptr);

private:
    Ui::ReferenceWindow ui;
};
