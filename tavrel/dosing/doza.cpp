/*
 * Runs a dose calculator whose combo-box mode decides which inputs, captions and formula
 * dose_calculator applies. The constructor hides the four inputs and calls bindEveryModesTexts,
 * which gathers every mode's texts and fills m_outputs, the table from Outputs fields to widgets.
 * Combo1Click and Command1Click both write through that table, so it must be filled before either
 * handler can run. Combo1Click writes the picked mode's set-up texts and shows or hides the fourth
 * input. Command1Click reads all four boxes, writes the computed outputs and shows the outcome's
 * message.
 */
#include "dosing/doza.h"

#include "shell/numeric_rules.h"
#include "shell/steady_layout.h"

#include <QLayout>
#include <QLocale>

Doza::Doza(QWidget *parent)
    : CalculatorWindow(parent)
{
    ui.setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCancelButton(ui.Command2);
    // The inputs appear once a mode is picked, each in the place it has in every mode.
    for (QLineEdit *input : inputs()) {
        QSizePolicy policy = input->sizePolicy();
        // Without this, hiding a box would let the layout close its gap, and the remaining rows
        // would shift whenever the mode changes.
        policy.setRetainSizeWhenHidden(true);
        input->setSizePolicy(policy);
        input->hide();
    }
    // The prompt is not a mode: layoutFor finds no layout for it, so until a real mode is picked
    // neither handler writes anything.
    ui.Combo1->setEditText(dose_calculator::modePrompt);
    // Must run before the connections below, because both handlers write through m_outputs, which
    // this call fills.
    bindEveryModesTexts();
    // Fixed in size: the size its layout needs for the widest mode.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(ui.Combo1, &QComboBox::activated, this, &Doza::Combo1Click);
    connect(ui.Command1, &QPushButton::clicked, this, &Doza::Command1Click);
    setComputeButton(ui.Command1);
    connect(ui.Command2, &QPushButton::clicked, this, &QWidget::close);
}

std::array<QLineEdit *, 4> Doza::inputs() const
{
    return { ui.Text1, ui.Text2, ui.Text3, ui.Text4 };
}

void Doza::bindEveryModesTexts()
{
    // What each mode writes: its captions and hint when picked, its result captions when
    // computed (any inputs will do for the captions).
    QStringList inputCaptions, hints, resultCaptions;
    // Items that layoutFor does not recognise add no texts, so they take no part in the room the
    // labels hold.
    for (int item = 0; item < ui.Combo1->count(); ++item) {
        const QString mode = ui.Combo1->itemText(item);
        const auto layout = dose_calculator::layoutFor(mode);
        if (!layout)
            continue;
        inputCaptions += layout->inputCaptions;
        hints += layout->hint;
        // The captions do not depend on the values, so "1" in every box is enough to make compute
        // return the mode's result captions; a caption the mode leaves unset adds an empty string.
        const auto outcome = dose_calculator::compute(
            { mode, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1") }, QLocale());
        resultCaptions += outcome.outputs.resultCaption.value_or(QString());
        resultCaptions += outcome.outputs.dailyVolumeCaption.value_or(QString());
    }
    // These texts are the room held for the two numeric results, in the current locale's number
    // format.
    const QStringList single = widestSingleTexts(QLocale());
    const dose_calculator::Tooltips tips = dose_calculator::tooltips();
    using dose_calculator::Outputs;
    // The inputs that modes 5 and 6 fill in keep the size the form gives them.
    m_outputs = {
        { ui.Text1, &Outputs::first, tips.first, {} },
        { ui.Text2, &Outputs::second, tips.second, {} },
        { ui.Text3, &Outputs::third, tips.third, {} },
        { ui.Text4, &Outputs::fourth, {}, {} },
        { ui.Label2, &Outputs::firstCaption, {}, inputCaptions },
        { ui.Label3, &Outputs::secondCaption, {}, inputCaptions },
        { ui.Label4, &Outputs::thirdCaption, {}, inputCaptions },
        { ui.Label5, &Outputs::fourthCaption, {}, inputCaptions },
        { ui.Label1, &Outputs::hint, {}, hints },
        { ui.Label6, &Outputs::resultCaption, {}, resultCaptions },
        { ui.Label7, &Outputs::result, tips.result, single },
        { ui.Label8, &Outputs::dailyVolumeCaption, {}, resultCaptions },
        { ui.Label9, &Outputs::dailyVolume, tips.dailyVolume, single },
    };
    bindOutputs(m_outputs, { &Outputs::result });
}

void Doza::Combo1Click()
{
    // Only an exact mode text gives a layout, so text typed in the list with another case or a
    // trailing blank is ignored.
    const auto layout = dose_calculator::layoutFor(ui.Combo1->currentText());
    if (!layout)
        return;
    // The set-up outputs can also fill or clear boxes: for the drops mode the first box gets 20
    // and the other three are emptied.
    write(m_outputs, dose_calculator::setUp(*layout));
    // Only the fourth box depends on the mode; the other three become visible on the first pick
    // and stay visible.
    for (QLineEdit *input : inputs())
        input->setVisible(input != ui.Text4 || layout->fourthInputShown);
}

void Doza::Command1Click()
{
    // Uses the list's current text even if it is still the prompt; compute then returns no outputs
    // and no message.
    const dose_calculator::Inputs in { .mode = ui.Combo1->currentText(),
        .first = ui.Text1->text(),
        .second = ui.Text2->text(),
        .third = ui.Text3->text(),
        .fourth = ui.Text4->text() };
    const auto outcome = dose_calculator::compute(in, QLocale());
    write(m_outputs, outcome.outputs);
    using dose_calculator::Inputs;
    // The field-to-box pairs let the message's focus field be turned into the text box it names.
    showMessage(outcome,
        { { &Inputs::first, ui.Text1 }, { &Inputs::second, ui.Text2 }, { &Inputs::third, ui.Text3 },
            { &Inputs::fourth, ui.Text4 } });
}
