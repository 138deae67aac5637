#pragma once

#include "shell/message.h"

#include <QString>

// The choices the fluid-therapy windows insist on before they compute, and the boxes
// ("Не все параметры заданы") that ask for them.

// A list still showing its prompt, or nothing at all, holds no choice. A text typed by
// hand that is none of the items counts as a choice.
bool isUnchosen(const QString &listText, const QString &prompt);

// "Выберите параметры вентиляции!"
Message missingVentilation();

// A temperature list whose text reads as 0 (empty, blank, "0", or no number at all)
// holds no choice: planned at 0 °C, the fever term would turn the plan negative.
bool isTemperatureUnchosen(const QString &listText);

// "Выберите температуру тела!"
Message missingTemperature();
