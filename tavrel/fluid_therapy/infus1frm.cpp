#include "fluid_therapy/infus1frm.h"

#include "fluid_therapy/intraoperative_infusion.h"

#include <QComboBox>
#include <QLocale>

Infus1Frm::Infus1Frm(QWidget *parent)
    : CalculatorWindow(parent)
{
    ui.setupUi(this);
    setCancelButton(ui.Command3);
    for (QComboBox *list : findChildren<QComboBox *>())
        keepTypedText(list);
    apply(IntraoperativeInfusion::startingTexts());

    connect(ui.Command1, &QPushButton::clicked, this, &Infus1Frm::Command1Click);
    connect(ui.Command2, &QPushButton::clicked, this, &Infus1Frm::Command2Click);
    connect(ui.Command3, &QPushButton::clicked, this, &QWidget::close);
}

void Infus1Frm::Command1Click()
{
    apply(IntraoperativeInfusion::compute(texts(IntraoperativeInfusion::inputFields()), QLocale()));
}

void Infus1Frm::Command2Click()
{
    apply(IntraoperativeInfusion::reset());
}
