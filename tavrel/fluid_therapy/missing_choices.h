#pragma once

#include "fluid_therapy/respiratory_term.h"

#include <QString>

// What the fluid-therapy windows insist on before they compute, and the messages (under
// "Не все параметры заданы") that ask for it.

// A breathing-support list whose text is none of its items (the prompt, an empty text or a
// text typed by hand) tells no breathing to plan with.
bool isVentilationUnchosen(const QString &listText, const VentilationItems &items);

// The messages that ask for a missing input, as every fluid-therapy window words them. A
// temperature list that reads as 0 holds no choice: planned at 0 °C, the fever term would
// turn the plan negative.
namespace missing_input
{
inline const QString age = QStringLiteral("Введите возраст!");
inline const QString mass = QStringLiteral("Введите массу тела!");
inline const QString ventilation = QStringLiteral("Выберите параметры вентиляции!");
inline const QString breathingRate = QStringLiteral("Введите частоту спонтанного дыхания!");
inline const QString ventilationHours = QStringLiteral("Введите время вентиляции!");
inline const QString hours = QStringLiteral("Выберите количество часов расчета!");
inline const QString temperature = QStringLiteral("Выберите температуру тела!");
} // namespace missing_input
