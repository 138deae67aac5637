#include "nutrition/pep.h"

#include "nutrition/checked_options.h"
#include "nutrition/needs_in_trof1.h"
#include "nutrition/parenteral.h"

#include <QLocale>

Pep::Pep(QWidget *parent)
    : CalculatorWindow(parent)
{
    ui.setupUi(this);
    setCancelButton(ui.Command2);
    // The window opens with the focus on the first amino-acid option, which chooses it.
    ui.Option1->setChecked(true);
    ui.Option1->setFocus();

    connect(ui.Command1, &QPushButton::clicked, this, &Pep::Command1Click);
    connect(ui.Command2, &QPushButton::clicked, this, &QWidget::close);
}

void Pep::Command1Click()
{
    const trofic::NeedsRun needs = runNeedsInTrof1();
    apply(trofic::CalcParenteral(needs, checkedOptions(this), QLocale()));
}
