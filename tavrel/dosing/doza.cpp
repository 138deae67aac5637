#include "dosing/doza.h"

#include "dosing/dose_calculator.h"

#include <QLocale>

Doza::Doza(QWidget *parent)
    : CalculatorWindow(parent)
{
    ui.setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    setCancelButton(ui.Command2);
    // The inputs appear once a mode is picked.
    for (QLineEdit *input : inputs())
        input->hide();
    apply(DoseCalculator::startingTexts());

    connect(ui.Combo1, &QComboBox::activated, this, &Doza::Combo1Click);
    connect(ui.Command1, &QPushButton::clicked, this, &Doza::Command1Click);
    connect(ui.Command2, &QPushButton::clicked, this, &QWidget::close);
}

std::array<QLineEdit *, 4> Doza::inputs() const
{
    return { ui.Text1, ui.Text2, ui.Text3, ui.Text4 };
}

void Doza::Combo1Click()
{
    const auto layout = DoseCalculator::layoutFor(ui.Combo1->currentText());
    if (!layout)
        return;
    apply(DoseCalculator::setUp(*layout));
    for (QLineEdit *input : inputs())
        input->setVisible(input != ui.Text4 || layout->fourthInputShown);
}

void Doza::Command1Click()
{
    apply(DoseCalculator::compute(texts(DoseCalculator::inputFields()), QLocale()));
}
