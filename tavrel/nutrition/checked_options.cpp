/*
 * Scans the buttons in order and returns the zero-based place of the first checked one, or none.
 */
#include "nutrition/checked_options.h"

std::optional<int> chosenOption(std::initializer_list<const QAbstractButton *> options)
{
    int place = 0;
    for (const QAbstractButton *option : options) {
        if (option->isChecked())
            return place;
        ++place;
    }
    return std::nullopt;
}
