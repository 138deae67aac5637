#include "fluid_therapy/hbalans.h"

#include "fluid_therapy/water_balance.h"

#include <QComboBox>
#include <QLocale>

using WaterBalance::Breathing;

Hbalans::Hbalans(QWidget *parent)
    : CalculatorWindow(parent)
{
    ui.setupUi(this);
    setCancelButton(ui.Command3);
    for (QComboBox *list : findChildren<QComboBox *>())
        keepTypedText(list);
    apply(WaterBalance::startingTexts());

    m_breathing.addButton(ui.Option1, int(Breathing::Spontaneous));
    m_breathing.addButton(ui.Option2, int(Breathing::HumidifiedVentilation));
    m_breathing.addButton(ui.Option3, int(Breathing::DryVentilation));

    connect(ui.Command1, &QPushButton::clicked, this, &Hbalans::Command1Click);
    connect(ui.Command2, &QPushButton::clicked, this, &Hbalans::Command2Click);
    connect(ui.Command3, &QPushButton::clicked, this, &QWidget::close);
}

void Hbalans::Command1Click()
{
    apply(WaterBalance::compute(texts(WaterBalance::inputFields()), Breathing(m_breathing.checkedId()), QLocale()));
}

void Hbalans::Command2Click()
{
    apply(WaterBalance::clearing());
    ui.Text1->setFocus();
}
