#pragma once

#include "shell/form_update.h"

#include <QString>

// The choices the fluid-therapy windows insist on before they compute, and the boxes
// ("Не все параметры заданы") that ask for them.

// A list still showing its prompt, or nothing at all, holds no choice. A text typed by
// hand that is none of the items counts as a choice.
bool isUnchosen(const QString &listText, const QString &prompt);

// "Выберите параметры вентиляции!"
FormUpdate missingVentilation();

// An empty temperature list would read as 0 °C and turn a plan negative.
bool isTemperatureUnchosen(const QString &listText);

// "Выберите температуру тела!"
FormUpdate missingTemperature();
