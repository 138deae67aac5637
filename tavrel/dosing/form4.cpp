/*
 * Lets the user pick a dose band; Command2Click opens that band's reference page as a window keyed
 * by the page's window name.
 */
#include "dosing/form4.h"

#include "dosing/dopamine_reference.h"
#include "dosing/reference_window.h"
#include "shell/single_window.h"
#include "shell/steady_layout.h"

Form4::Form4(QWidget *parent)
    : CalculatorWindow(parent)
{
    ui.setupUi(this);
    setCancelButton(ui.Command1);

    connect(ui.Command2, &QPushButton::clicked, this, &Form4::Command2Click);
    connect(ui.Command1, &QPushButton::clicked, this, &QWidget::close);

    sizeFromLayout(this);
}

void Form4::Command2Click()
{
    // Only an exact band text matches, so an empty, trailing-blank or differently cased choice
    // opens nothing.
    if (const dopamine_reference::Page *page = dopamine_reference::pageForBand(ui.Combo1->currentText()))
        openKeyedWindow<ReferenceWindow>(page->window);
}
