/*
 * Runs three separate dopamine calculators side by side: infusion rate, received dose and solution
 * concentration. Each has a compute button and a reset button, plus one button that opens the
 * dose-band chooser. A compute handler reads its column's boxes, calls its dopamine_calculator
 * function with the current locale, and writes the result through that column's OutputBindings
 * before showing the outcome's message. After every compute or reset click, leaveUnusedOutOfCopy
 * marks the inputs of each column whose result is empty so the copy leaves them out. inputsOf lets
 * the base window tell which column a set of outputs belongs to.
 */
#include "dosing/form2.h"

#include "dosing/dopamine_calculator.h"
#include "dosing/form4.h"
#include "shell/numeric_rules.h"
#include "shell/plausible_ranges.h"
#include "shell/single_window.h"
#include "shell/steady_layout.h"

#include "desktop/results_copy.h"
#include "patients/windows/patient_prefill.h"

#include <QLocale>

#include <initializer_list>

Form2::Form2(QWidget *parent)
    : CalculatorWindow(parent)
{
    ui.setupUi(this);

    setCancelButton(ui.Command8);

    // Both body-mass boxes, one for the rate column and one for the dose column, are checked
    // against the same plausible range.
    plausible_ranges::markImplausibleValues({
        { ui.Text4, plausible_ranges::bodyMass },
        { ui.Text8, plausible_ranges::bodyMass },
    });
    // The patient's mass goes into the mass box of both the rate column and the dose column.
    patients::prefillFromPatient(this,
        { patients::patientValue(ui.Text4, patients::Quantity::Mass),
            patients::patientValue(ui.Text8, patients::Quantity::Mass) });

    connect(ui.Command1, &QPushButton::clicked, this, &Form2::computeRate);
    connect(ui.Command2, &QPushButton::clicked, this, &Form2::computeDose);
    connect(ui.Command5, &QPushButton::clicked, this, &Form2::computeConcentration);
    // "сбросить" of a column: its text boxes, then its results, are emptied.
    connect(ui.Command3, &QPushButton::clicked, this, [this] {
        // Reset empties the boxes first and then the results, and it is connected before
        // leaveUnusedOutOfCopy below, so that call sees the emptied result.
        emptyTextBoxes({ ui.Text1, ui.Text2, ui.Text3, ui.Text4 });
        emptyOutputs(m_rateOutputs);
    });
    connect(ui.Command4, &QPushButton::clicked, this, [this] {
        emptyTextBoxes({ ui.Text5, ui.Text6, ui.Text7, ui.Text8 });
        emptyOutputs(m_doseOutputs);
    });
    connect(ui.Command6, &QPushButton::clicked, this, [this] {
        emptyTextBoxes({ ui.Text9, ui.Text10 });
        emptyOutputs(m_concentrationOutputs);
    });
    connect(ui.Combo1, &QComboBox::activated, this, &Form2::Combo1Click);
    connect(ui.Command7, &QPushButton::clicked, this, &Form2::Command7Click);
    connect(ui.Command8, &QPushButton::clicked, this, &QWidget::close);

    // The copy names the concentration's fields as their captions read now, and holds only the
    // calculators that show a result.
    ui.Combo1->setProperty(desktop::copyCaptionProperty, ui.Label23->text());
    // Each label is tied as buddy to the box it captions, because the captions change with the
    // mode.
    ui.Label17->setBuddy(ui.Text9);
    ui.Label18->setBuddy(ui.Text10);
    // Qt calls slots in connection order, and the compute and reset slots were connected above. So
    // leaveUnusedOutOfCopy runs after a result has been written or emptied, and reads the new
    // state.
    for (QPushButton *button : { ui.Command1, ui.Command2, ui.Command3, ui.Command4, ui.Command5, ui.Command6 })
        connect(button, &QPushButton::clicked, this, &Form2::leaveUnusedOutOfCopy);
    // Sets the copy properties once from the results the form starts with, before any button is
    // clicked.
    leaveUnusedOutOfCopy();

    bindResults();
    sizeFromLayout(this);
}

void Form2::leaveUnusedOutOfCopy()
{
    // Only one result label per column is checked; for the rate column Label8 alone decides, not
    // the drops or daily-volume labels.
    const struct {
        std::initializer_list<QWidget *> inputs;
        QLabel *result;
    } calculators[] = {
        { { ui.Text1, ui.Text2, ui.Text3, ui.Text4 }, ui.Label8 },
        { { ui.Text5, ui.Text6, ui.Text7, ui.Text8 }, ui.Label16 },
        { { ui.Combo1, ui.Text9, ui.Text10 }, ui.Label20 },
    };
    for (const auto &[inputs, result] : calculators) {
        for (QWidget *input : inputs)
            input->setProperty(desktop::copyLeftOutProperty, result->text().isEmpty());
    }
}

void Form2::bindResults()
{
    // The concentration column's captions follow its mode: each takes the room of the
    // widest of them, so that its text boxes keep their size whichever mode is picked.
    QStringList first, second, result;
    // A mode text for which concentrationCaptions returns nothing adds no captions.
    for (int item = 0; item < ui.Combo1->count(); ++item) {
        if (const auto captions = dopamine_calculator::concentrationCaptions(ui.Combo1->itemText(item))) {
            first += captions->first;
            second += captions->second;
            result += captions->result;
        }
    }
    // Each caption label is sized for the widest caption of any mode, so switching modes in
    // Combo1Click does not resize the column.
    desktop::holdSizeFor(ui.Label17, first);
    desktop::holdSizeFor(ui.Label18, second);
    desktop::holdSizeFor(ui.Label19, result);

    const dopamine_calculator::Tooltips tips = dopamine_calculator::tooltips();
    const QStringList single = widestSingleTexts(QLocale());
    using namespace dopamine_calculator;
    // Each row binds a label to one output field, with its tooltip and the texts whose width the
    // label holds.
    m_rateOutputs = {
        { ui.Label8, &RateOutputs::rate, tips.rate, single },
        { ui.Label9, &RateOutputs::dropsPerMinute, tips.dropsPerMinute, single },
        { ui.Label10, &RateOutputs::dailyVolume, tips.dailyVolume, single },
    };
    m_doseOutputs = { { ui.Label16, &DoseOutputs::dose, tips.dose, single } };
    m_concentrationOutputs = { { ui.Label20, &ConcentrationOutputs::result, tips.concentration, single } };
    // Each column is bound separately, so writing or emptying one column's outputs leaves the
    // other two untouched.
    bindOutputs(m_rateOutputs, { &RateOutputs::rate });
    bindOutputs(m_doseOutputs, { &DoseOutputs::dose });
    bindOutputs(m_concentrationOutputs, { &ConcentrationOutputs::result });
}

void Form2::emptyTextBoxes(std::initializer_list<QLineEdit *> textBoxes)
{
    for (QLineEdit *box : textBoxes)
        box->clear();
}

// Example from the tests: a dose of 5, 200 mg in 50 ml and 80 kg give a rate of 6, 2 drops per
// minute and a daily volume of 144.
void Form2::computeRate()
{
    const auto outcome = dopamine_calculator::infusionRate({ .dose = ui.Text1->text(),
                                                               .milligrams = ui.Text2->text(),
                                                               .millilitres = ui.Text3->text(),
                                                               .mass = ui.Text4->text() },
        QLocale());
    // The outputs are written first, so a failed computation empties this column's results before
    // its message appears.
    write(m_rateOutputs, outcome.outputs);
    using dopamine_calculator::RateInputs;
    showMessage(outcome,
        { { &RateInputs::dose, ui.Text1 }, { &RateInputs::milligrams, ui.Text2 },
            { &RateInputs::millilitres, ui.Text3 }, { &RateInputs::mass, ui.Text4 } });
}

void Form2::computeDose()
{
    // Example from the tests: 6 ml/h of 200 mg in 50 ml for 80 kg gives a dose of 5, and 7 ml/h
    // gives 5,833333 in a Russian locale.
    const auto outcome = dopamine_calculator::receivedDose({ .rate = ui.Text5->text(),
                                                               .milligrams = ui.Text6->text(),
                                                               .millilitres = ui.Text7->text(),
                                                               .mass = ui.Text8->text() },
        QLocale());
    write(m_doseOutputs, outcome.outputs);
    using dopamine_calculator::DoseInputs;
    showMessage(outcome,
        { { &DoseInputs::rate, ui.Text5 }, { &DoseInputs::milligrams, ui.Text6 },
            { &DoseInputs::millilitres, ui.Text7 }, { &DoseInputs::mass, ui.Text8 } });
}

void Form2::computeConcentration()
{
    // The mode is the list's text as it stands; an empty or unknown text gives no result and no
    // message.
    const auto outcome = dopamine_calculator::concentration(
        { .mode = ui.Combo1->currentText(), .first = ui.Text9->text(), .second = ui.Text10->text() }, QLocale());
    write(m_concentrationOutputs, outcome.outputs);
    using dopamine_calculator::ConcentrationInputs;
    showMessage(outcome, { { &ConcentrationInputs::first, ui.Text9 }, { &ConcentrationInputs::second, ui.Text10 } });
}

// Checks the dose label, then the concentration label, and falls back to the rate column for any
// other list of outputs.
QList<QWidget *> Form2::inputsOf(const QList<QWidget *> &outputs) const
{
    // Three calculators side by side, each with its own inputs.
    if (outputs.contains(ui.Label16))
        return { ui.Text5, ui.Text6, ui.Text7, ui.Text8 };
    if (outputs.contains(ui.Label20))
        return { ui.Combo1, ui.Text9, ui.Text10 };
    return { ui.Text1, ui.Text2, ui.Text3, ui.Text4 };
}

void Form2::Combo1Click()
{
    // An unknown text typed into the list leaves the previous captions in place.
    if (const auto captions = dopamine_calculator::concentrationCaptions(ui.Combo1->currentText())) {
        ui.Label17->setText(captions->first);
        ui.Label18->setText(captions->second);
        ui.Label19->setText(captions->result);
    }
}

void Form2::Command7Click()
{
    // The chooser and its pages live on their own: closing this window leaves them open.
    openSingleWindow<Form4>();
}
