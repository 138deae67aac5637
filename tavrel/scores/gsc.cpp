#include "scores/gsc.h"

#include "scores/glasgow_scale.h"
#include "shell/steady_layout.h"

#include <QLocale>
#include <QRadioButton>

#include <array>

GlasgowWindow::GlasgowWindow(const QString &name, QWidget *parent)
    : CalculatorWindow(parent)
{
    ui.setupUi(this);
    setObjectName(name);
    setCancelButton(ui.Command1);

    // The groups' scores are also what the next choice adds up (their room is the form's).
    const glasgow_scale::Tooltips tips = glasgow_scale::tooltips();
    using glasgow_scale::Outputs;
    m_outputs = {
        { ui.Label3, &Outputs::eyes, tips.eyes, {} },
        { ui.Label4, &Outputs::motor, tips.motor, {} },
        { ui.Label5, &Outputs::speech, tips.speech, {} },
        { ui.Label2, &Outputs::total, tips.total, {} },
    };
    bindOutputs(m_outputs, { &Outputs::total });

    // The choices in the scale's order, top to bottom.
    const std::array<QRadioButton *, glasgow_scale::choiceCount> options { ui.Option1, ui.Option2, ui.Option3,
        ui.Option4, ui.Option5, ui.Option6, ui.Option7, ui.Option8, ui.Option9, ui.Option10, ui.Option11, ui.Option12,
        ui.Option13, ui.Option14, ui.Option15 };
    for (int choice = 0; choice < glasgow_scale::choiceCount; ++choice) {
        // Selection by mouse or by arrow keys alike; selecting the selected choice changes nothing.
        connect(options[std::size_t(choice)], &QRadioButton::toggled, this, [this, choice](bool selected) {
            if (selected)
                OptionClick(choice);
        });
    }
    connect(ui.Command1, &QPushButton::clicked, this, &GlasgowWindow::Command1Click);

    sizeFromLayout(this);
}

void GlasgowWindow::OptionClick(int choice)
{
    const auto outcome = glasgow_scale::choose(
        choice, { .eyes = ui.Label3->text(), .motor = ui.Label4->text(), .speech = ui.Label5->text() }, QLocale());
    write(m_outputs, outcome.outputs);
    showMessage(outcome.message);
}

void GlasgowWindow::Command1Click()
{
    // Only this button hands the score back; the frame's close box just closes.
    emit closedWithScore(glasgow_scale::handedBackScore(ui.Label2->text(), QLocale()));
    close();
}

Gsc::Gsc(QWidget *parent)
    : GlasgowWindow(QStringLiteral("gsc"), parent)
{
}

GscAp::GscAp(QWidget *parent)
    : GlasgowWindow(QStringLiteral("gscap"), parent)
{
}

GscSofa::GscSofa(QWidget *parent)
    : GlasgowWindow(QStringLiteral("gscsofa"), parent)
{
}
