#pragma once

#include "desktop/outcome.h"

#include <QString>

namespace fluids
{

// The workbench's computations hand back a desktop::Outcome: an output held as
// std::optional<QString> is written only when set, so a computation that stops part way
// (a floating-point fault) leaves the labels it did not reach as they were.

// "Введите данные" / "Ошибка ввода": how the calculators report an empty or unusable field.
inline desktop::Message inputErrorMessage()
{
    return { QStringLiteral("Введите данные"), QStringLiteral("Ошибка ввода"), desktop::Message::Icon::Information };
}

} // namespace fluids
