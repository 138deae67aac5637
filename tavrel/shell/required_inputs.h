#pragma once

#include "shell/outcome.h"

#include <QString>

#include <initializer_list>
#include <optional>

// The inputs a computation cannot do without. A figure computed from an empty field would
// be made up (an empty temperature plans at 0 °C, an empty mass gives a loss of 100000 %),
// so a missing input stops the computation before anything is written.

// A typed number is missing when it reads as 0: empty, blanks only, no digit ("abc", "-",
// "."), or 0 itself.
bool isMissingNumber(const QString &text);

// One row of a window's table of required inputs: the input (a member of its Inputs),
// whether it is missing now, and the message that asks for it. A row that applies only
// under a condition is missing only when the condition holds.
template <class Field> struct RequiredInput {
    Field field;
    bool missing;
    QString message;
};

// The first missing row of `table`, in its order, or nothing.
template <class Field>
std::optional<RequiredInput<Field>> firstMissing(std::initializer_list<RequiredInput<Field>> table)
{
    for (const RequiredInput<Field> &row : table) {
        if (row.missing)
            return row;
    }
    return std::nullopt;
}

// The outcome of a missing input: `outputs` (by default nothing written), the box
// "Не все параметры заданы" with the row's message, and the focus on the row's input.
template <class Outputs, class Field>
desktop::Outcome<Outputs, Field> missingInputOutcome(const RequiredInput<Field> &row, Outputs outputs = {})
{
    return { std::move(outputs), missingChoiceMessage(row.message), row.field };
}
