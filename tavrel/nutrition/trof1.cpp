#include "nutrition/trof1.h"

#include "nutrition/epit.h"
#include "nutrition/needs_in_trof1.h"
#include "nutrition/nutrition_needs.h"
#include "nutrition/pep.h"
#include "nutrition/spit.h"
#include "shell/single_window.h"

#include <QLocale>

Trof1::Trof1(QWidget *parent)
    : CalculatorWindow(parent)
{
    ui.setupUi(this);
    setCancelButton(ui.Command3);

    connect(ui.Command1, &QPushButton::clicked, this, &Trof1::computeNeeds);
    connect(ui.Command2, &QPushButton::clicked, this, &Trof1::Command2Click);
    connect(ui.Command3, &QPushButton::clicked, this, &QWidget::close);
}

FormTexts Trof1::needsInputs() const
{
    return texts(trofic::needsInputFields());
}

bool Trof1::computeNeeds()
{
    const trofic::NeedsResult result = trofic::CalcNutritionNeeds(needsInputs(), runNutritionNeeds(), QLocale());
    runNutritionNeeds() = result.needs;
    apply(result.update);
    if (!result.focusField.isEmpty()) {
        // Also when a follow-up asked: the missing value is typed here.
        activateWindow();
        findChild<QWidget *>(result.focusField)->setFocus();
    }
    return result.computed;
}

void Trof1::Command2Click()
{
    if (ui.Option1->isChecked())
        openSingleWindow<Pep>();
    if (ui.Option2->isChecked())
        openSingleWindow<Epit>();
    if (ui.Option3->isChecked())
        openSingleWindow<Spit>();
}
