#pragma once

#include "shell/form_update.h"

#include <QStringList>

#include <optional>

class QLocale;

// The dose calculator (window doza): six modes of infusion arithmetic picked in a list.
namespace DoseCalculator
{

inline const QString modePrompt = QStringLiteral("Что необходимо вычислить?");

// How the window looks in one mode: the captions of the four inputs (Label2 to Label5),
// whether the fourth input is shown, the red hint (Label1) and the starting text of the
// first input. The first three inputs are shown in every mode.
struct ModeLayout {
    QStringList inputCaptions;
    bool fourthInputShown = false;
    QString hint;
    QString firstInput;
};

// The layout of the mode whose text the list shows, spelled exactly; nothing for any other text.
std::optional<ModeLayout> layoutFor(const QString &listText);

// Picking a mode: the inputs and results are cleared and the captions set.
FormUpdate setUp(const ModeLayout &layout);

// Controls the computation reads, by object name.
const QStringList &inputFields();

// "Считать": computes by the list's current text, whether picked or typed. Modes 1 to 4 write
// the result labels; modes 5 and 6 write the input left empty.
FormUpdate compute(const FormTexts &inputs, const QLocale &locale);

FormUpdate startingTexts();

} // namespace DoseCalculator
