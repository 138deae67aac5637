#include "nutrition/spit.h"

#include "nutrition/checked_options.h"
#include "nutrition/mixed.h"
#include "nutrition/needs_in_trof1.h"

#include <QLocale>

Spit::Spit(QWidget *parent)
    : CalculatorWindow(parent)
{
    ui.setupUi(this);
    setCancelButton(ui.Command2);
    ui.Text1->setFocus();

    connect(ui.Command1, &QPushButton::clicked, this, &Spit::Command1Click);
    connect(ui.Command2, &QPushButton::clicked, this, &QWidget::close);
}

void Spit::Command1Click()
{
    const trofic::NeedsRun needs = runNeedsInTrof1();
    apply(trofic::CalcMixed(needs, { ui.Text1->text(), ui.Combo1->currentText(), checkedOptions(this) }, QLocale()));
}
