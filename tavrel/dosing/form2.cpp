#include "dosing/form2.h"

#include "dosing/form4.h"
#include "shell/single_window.h"

#include <QLocale>

using DopamineCalculator::Column;

Form2::Form2(QWidget *parent)
    : CalculatorWindow(parent)
{
    ui.setupUi(this);
    setCancelButton(ui.Command8);

    const struct {
        QPushButton *compute;
        QPushButton *reset;
        Column column;
    } columns[] = { { ui.Command1, ui.Command3, Column::InfusionRate },
        { ui.Command2, ui.Command4, Column::ReceivedDose }, { ui.Command5, ui.Command6, Column::Concentration } };
    for (const auto &[compute, reset, column] : columns) {
        connect(compute, &QPushButton::clicked, this, [this, column = column] { computeColumn(column); });
        connect(reset, &QPushButton::clicked, this, [this, column = column] { resetColumn(column); });
    }
    connect(ui.Combo1, &QComboBox::activated, this, &Form2::Combo1Click);
    connect(ui.Command7, &QPushButton::clicked, this, &Form2::Command7Click);
    connect(ui.Command8, &QPushButton::clicked, this, &QWidget::close);
}

void Form2::computeColumn(Column column)
{
    apply(DopamineCalculator::compute(column, texts(DopamineCalculator::inputFields(column)), QLocale()));
}

void Form2::resetColumn(Column column)
{
    apply(DopamineCalculator::reset(column));
}

void Form2::Combo1Click()
{
    apply(DopamineCalculator::concentrationCaptions(ui.Combo1->currentText()));
}

void Form2::Command7Click()
{
    // The chooser and its pages live on their own: closing this window leaves them open.
    openSingleWindow<Form4>();
}
