#pragma once

#include "shell/outcome.h"

#include <QStringList>

#include <optional>

class QLocale;

// The dose calculator (window doza): six modes of infusion arithmetic picked in a list.
namespace dose_calculator
{

inline const QString modePrompt = QStringLiteral("Что необходимо вычислить?");

// How the window looks in one mode: the captions of the four inputs, whether the fourth
// input is shown, the red hint and the starting text of the first input. The first three
// inputs are shown in every mode.
struct ModeLayout {
    QStringList inputCaptions;
    bool fourthInputShown = false;
    QString hint;
    QString firstInput;
};

// The layout of the mode whose text the list shows, spelled exactly; nothing for any other text.
std::optional<ModeLayout> layoutFor(const QString &listText);

// The list's text and the four inputs, top to bottom: what each input holds follows the
// captions of the mode (milligrams, millilitres, mass, rate; or drops per ml, ml/h, ...).
struct Inputs {
    QString mode;
    QString first, second, third, fourth;
};

// The input a missing-input message asks for.
using Field = QString Inputs::*;

// Every text of the window besides the list, in the order the window writes them: the four
// inputs, their captions, the hint, then the two results with their captions.
struct Outputs {
    std::optional<QString> first, second, third, fourth;
    std::optional<QString> firstCaption, secondCaption, thirdCaption, fourthCaption;
    std::optional<QString> hint;
    std::optional<QString> resultCaption, result, dailyVolumeCaption, dailyVolume;
};

// Picking a mode: the inputs and results are cleared and the captions set.
Outputs setUp(const ModeLayout &layout);

// "Считать": computes by the list's current text, whether picked or typed. Modes 1 to 4 write
// the results, or empty them when an input they show reads as 0; modes 5 and 6 write the
// input left empty.
desktop::Outcome<Outputs, Field> compute(const Inputs &inputs, const QLocale &locale);

// How the results are computed, as their tooltips say it, mode by mode: the two result
// labels of modes 1 to 4, and the first three inputs, which modes 5 and 6 fill in.
struct Tooltips {
    QString first, second, third;
    QString result, dailyVolume;
};
Tooltips tooltips();

} // namespace dose_calculator
