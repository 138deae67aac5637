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
        policy.setRetainSizeWhenHidden(true);
        input->setSizePolicy(policy);
        input->hide();
    }
    ui.Combo1->setEditText(dose_calculator::modePrompt);
    holdEveryModesTexts();
    // Fixed in size: the size its layout needs for the widest mode.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    const dose_calculator::Tooltips tips = dose_calculator::tooltips();
    ui.Text1->setToolTip(tips.first);
    ui.Text2->setToolTip(tips.second);
    ui.Text3->setToolTip(tips.third);
    ui.Label7->setToolTip(tips.result);
    ui.Label9->setToolTip(tips.dailyVolume);

    connect(ui.Combo1, &QComboBox::activated, this, &Doza::Combo1Click);
    connect(ui.Command1, &QPushButton::clicked, this, &Doza::Command1Click);
    connect(ui.Command2, &QPushButton::clicked, this, &QWidget::close);
}

std::array<QLineEdit *, 4> Doza::inputs() const
{
    return { ui.Text1, ui.Text2, ui.Text3, ui.Text4 };
}

void Doza::holdEveryModesTexts()
{
    // What each mode writes: its captions and hint when picked, its result captions when
    // computed (any inputs will do for the captions).
    QStringList inputCaptions, hints, resultCaptions;
    for (int item = 0; item < ui.Combo1->count(); ++item) {
        const QString mode = ui.Combo1->itemText(item);
        const auto layout = dose_calculator::layoutFor(mode);
        if (!layout)
            continue;
        inputCaptions += layout->inputCaptions;
        hints += layout->hint;
        const auto outcome = dose_calculator::compute(
            { mode, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1") }, QLocale());
        resultCaptions += outcome.outputs.resultCaption.value_or(QString());
        resultCaptions += outcome.outputs.dailyVolumeCaption.value_or(QString());
    }
    for (QLabel *caption : { ui.Label2, ui.Label3, ui.Label4, ui.Label5 })
        desktop::holdSizeFor(caption, inputCaptions);
    desktop::holdSizeFor(ui.Label1, hints);
    desktop::holdSizeFor(ui.Label6, resultCaptions);
    desktop::holdSizeFor(ui.Label8, resultCaptions);
    for (QLabel *result : { ui.Label7, ui.Label9 })
        desktop::holdSizeFor(result, widestSingleTexts(QLocale()));
}

void Doza::Combo1Click()
{
    const auto layout = dose_calculator::layoutFor(ui.Combo1->currentText());
    if (!layout)
        return;
    writeTexts(dose_calculator::setUp(*layout));
    for (QLineEdit *input : inputs())
        input->setVisible(input != ui.Text4 || layout->fourthInputShown);
}

void Doza::Command1Click()
{
    const dose_calculator::Inputs in { .mode = ui.Combo1->currentText(),
        .first = ui.Text1->text(),
        .second = ui.Text2->text(),
        .third = ui.Text3->text(),
        .fourth = ui.Text4->text() };
    const auto outcome = dose_calculator::compute(in, QLocale());
    writeTexts(outcome.outputs);
    using dose_calculator::Inputs;
    showMessage(outcome,
        { { &Inputs::first, ui.Text1 }, { &Inputs::second, ui.Text2 }, { &Inputs::third, ui.Text3 },
            { &Inputs::fourth, ui.Text4 } });
}

void Doza::writeTexts(const dose_calculator::Outputs &out)
{
    write(ui.Text1, out.first);
    write(ui.Text2, out.second);
    write(ui.Text3, out.third);
    write(ui.Text4, out.fourth);
    write(ui.Label2, out.firstCaption);
    write(ui.Label3, out.secondCaption);
    write(ui.Label4, out.thirdCaption);
    write(ui.Label5, out.fourthCaption);
    write(ui.Label1, out.hint);
    write(ui.Label6, out.resultCaption);
    write(ui.Label7, out.result);
    write(ui.Label8, out.dailyVolumeCaption);
    write(ui.Label9, out.dailyVolume);
}
