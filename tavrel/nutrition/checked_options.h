#pragma once

#include "nutrition/solutions.h"

#include <QAbstractButton>

#include <initializer_list>
#include <optional>

// The place of the first checked option among `options`, or none when none is checked.
std::optional<int> chosenOption(std::initializer_list<const QAbstractButton *> options);

// The solutions chosen in the three frames of a window that offers them (pep, spit):
// amino acids, fat emulsions, glucose.
template <class Form> trofic::SolutionChoices solutionChoicesOf(const Form &ui)
{
    return { chosenOption({ ui.Option1, ui.Option2, ui.Option3 }), chosenOption({ ui.Option4, ui.Option5, ui.Option6 }),
        chosenOption({ ui.Option7, ui.Option8, ui.Option9, ui.Option10 }) };
}
